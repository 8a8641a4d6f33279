// A settings folder of the test's own, empty at first: the remembered options start from their
// defaults and never touch the user's.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

struct TOwnSettingsFiles {
    QTemporaryDir Folder;

    TOwnSettingsFiles()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.path());
    }
};

// For a test class's init(): a fresh folder for every test.
inline std::unique_ptr<TOwnSettingsFiles> FreshSettingsFiles()
{
    auto files = std::make_unique<TOwnSettingsFiles>();
    if (!files->Folder.isValid())
        qFatal("no settings folder of the test's own");
    return files;
}
