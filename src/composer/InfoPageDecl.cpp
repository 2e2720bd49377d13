// The Info page: what the tool is for, and the way to the project's forum.

#include "InfoPageDecl.h"

namespace composer {

constexpr InfoPageDecl kInfoPage{
    .name = u"Info",
    .caption = u"Info",
    .frame = {u"GroupBox1", u"Informações", {3, 3, 807, 110}},
    .sentence = {u"Label81", u"Aplicativo desenvolvido para ajudar a adaptar itens custom para o projeto Quarnet.",
        {208, 24, 0, 0}},
    .developer = {u"Button2", u"Desenvolvedor", 1, {296, 55, 105, 34}, u"/forum/index.php?/user/1-tamsk/"},
    .topic = {u"Button3", u"Visitar Tópico", 2, {416, 55, 105, 34}, u"/forum/index.php?/topic/93-quarnet-varnholt/"},
    .forumHost = u"www.quarnet.com.br",
};

QString linkAddress(const InfoPageDecl &page, const LinkButtonDecl &button)
{
    return u"http://"_qs + toQString(page.forumHost) + toQString(button.path);
}

} // namespace composer
