#pragma once

#include "RecordPage.h"

#include <QString>

namespace composer {

// A button of the Info page that opens a page of the project's forum.
struct LinkButtonDecl {
    Text name;
    Text caption;
    int tabOrder;
    Placement place;
    Text path; // the address after the forum's host
};

// The Info page: a framed sentence saying what the program is for, and two
// buttons that open the forum. The buttons belong to the page but stand
// inside the frame, over it.
struct InfoPageDecl {
    Text name;
    Text caption;
    LabelDecl frame; // the group box: its name, caption and place
    LabelDecl sentence; // width and height 0: sized to its text
    LinkButtonDecl developer;
    LinkButtonDecl topic;
    Text forumHost; // the one host of both addresses
};

extern const InfoPageDecl kInfoPage;

// The plain-HTTP address that `button` opens on the page's forum host.
QString linkAddress(const InfoPageDecl &page, const LinkButtonDecl &button);

} // namespace composer
