/*
 * The fake platform's scripted calls. Each call is first recorded in a public member, then
 * answered from a queue the test filled beforehand, with a fixed default once that queue is empty.
 * Settings sit in one flat map, keyed by the same static settingPath that tests use to look values
 * up.
 */
#include "FakePlatform.h"

#include <QSaveFile>

QString FakePlatform::settingPath(const QString& application, const QString& section, const QString& key)
{
    // For example "app", "Settings", "Key" gives "app/Settings/Key".
    return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
}

QStringList FakePlatform::messageTexts() const
{
    QStringList texts;
    for (const Message& message : messages)
        texts.append(message.text);
    return texts;
}

MessageAnswer FakePlatform::showMessage(const QString& text, MessageIcon icon, MessageButtons buttons)
{
    // Recorded before answering, so scripted and unscripted boxes both show up in messages.
    messages.append({text, icon, buttons});
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    // An unscripted Yes/No box declines with No; every other box answers Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

MessageAnswer FakePlatform::askQuestion(const QString& text, const QString& yesCaption, const QString& noCaption)
{
    questionButtons.append({yesCaption, noCaption});
    // Goes through showMessage, so a question takes the next queued answer and is also recorded as
    // an Information message.
    return showMessage(text, MessageIcon::Information, MessageButtons::YesNo);
}

QString FakePlatform::getOpenFileName(const FileDialogRequest& request)
{
    openDialogs.append(request);
    // An empty name when no path was queued.
    return m_openFileNames.isEmpty() ? QString() : m_openFileNames.dequeue();
}

QString FakePlatform::getSaveFileName(const FileDialogRequest& request)
{
    saveDialogs.append(request);
    return m_saveFileNames.isEmpty() ? QString() : m_saveFileNames.dequeue();
}

std::optional<QString> FakePlatform::commit(QSaveFile& file)
{
    // A queued refusal returns its reason without calling file.commit, so the file is not put in
    // place. Otherwise the real commit runs, giving nullopt on success or the file's error string.
    if (!m_commitRefusals.isEmpty())
        return m_commitRefusals.dequeue();
    return file.commit() ? std::nullopt : std::optional<QString>(file.errorString());
}

QString FakePlatform::readSetting(const QString& application, const QString& section, const QString& key)
{
    // A key never written reads as an empty QString.
    return settings.value(settingPath(application, section, key));
}

void FakePlatform::writeSetting(
    const QString& application, const QString& section, const QString& key, const QString& value)
{
    settings.insert(settingPath(application, section, key), value);
}
