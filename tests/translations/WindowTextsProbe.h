#pragma once

#include <QGenericPlugin>

// A Qt plugin that the tests load into the real program Varnholt, so that
// the program starts as a user starts it, its language chosen by its own
// main. Loaded with QT_PLUGIN_PATH naming the folder above generic/ and
// QT_QPA_GENERIC_PLUGINS=windowtexts:NAME:NAME... (colons: Qt splits the
// variable at commas), it starts a WindowTextsReport on the inputs NAME.
class WindowTextsProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "WindowTextsProbe.json")

public:
    QObject *create(const QString &key, const QString &parameters) override;
};
