#include "GameFolders.h"

#include "UserSettings.h"

namespace {

const QString GameFolderKey = QStringLiteral("files/gameFolder");

}  // namespace

QString LoadGameFolder()
{
    return OpenUserSettings().value(GameFolderKey).toString();
}

void SaveGameFolder(const QString& folder)
{
    OpenUserSettings().setValue(GameFolderKey, folder);
}
