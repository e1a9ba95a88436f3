/*
 * Implements nine platform interfaces in one object, so the benchmark can pass the same instance
 * for each seam a window takes. Steering goes through three queues, each consumed first in, first
 * out by the matching call, plus a settings map and a clock counter; each queued-input method
 * falls back to a fixed default once its queue is empty.
 */
#pragma once

#include "core/Platform.h"
#include "gui/Printing.h"

#include <QMap>
#include <QQueue>

// The benchmark's own stand-in for the desktop: no box waits for a person, nothing leaves the machine, settings stay
// in memory, the clock moves only when told, and an accepted print dialog prints into a PDF.
class BenchPlatform
    : public Dialogs
    , public FileCommit
    , public UrlOpener
    , public SettingsStore
    , public Clock
    , public RandomSource
    , public SpeechAndScreen
    , public ProcessControl
    , public PrintDialog
{
public:
    // Queued answers are consumed in order by showMessage and askQuestion alike; queuing one
    // before closing a running practice answers the stop question.
    void queueAnswer(MessageAnswer answer) { m_answers.enqueue(answer); }
    void setNextSaveFileName(const QString& path) { m_saveFileNames.enqueue(path); }
    void setNextPrint(const QString& pdfPath) { m_prints.enqueue(pdfPath); }
    void advanceClock(qint64 ms) { m_clockMs += ms; }

    // With nothing queued, a Yes/No box answers No and any other box Ok, so an unexpected question
    // declines rather than proceeds.
    MessageAnswer showMessage(const QString&, MessageIcon, MessageButtons buttons) override
    {
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    // Goes through showMessage with Yes/No buttons, so it draws on the same answer queue and
    // defaults to No.
    MessageAnswer askQuestion(const QString& text, const QString&, const QString&) override
    {
        return showMessage(text, MessageIcon::Information, MessageButtons::YesNo);
    }
    QString getOpenFileName(const FileDialogRequest&) override { return {}; }
    // An empty queue yields an empty QString for the save dialog's path.
    QString getSaveFileName(const FileDialogRequest&) override
    {
        return m_saveFileNames.isEmpty() ? QString() : m_saveFileNames.dequeue();
    }
    std::optional<QString> commit(QSaveFile& file) override;
    void openUrl(const QString&) override { }
    // Keys join the three parts with '/', e.g. "a/b/c"; a key never written reads back as an empty
    // QString.
    QString readSetting(const QString& application, const QString& section, const QString& key) override
    {
        return m_settings.value(application + '/' + section + '/' + key);
    }
    void writeSetting(const QString& application, const QString& section, const QString& key, const QString& value)
        override
    {
        m_settings.insert(application + '/' + section + '/' + key, value);
    }
    QDateTime now() override { return {QDate(2026, 1, 15), QTime(10, 30)}; }
    QByteArray timeZoneId() override { return "UTC"; }
    // Returns m_clockMs unchanged until advanceClock moves it; the pose repaint measurement
    // advances it 1000 ms before each tick.
    qint64 monotonicMs() override { return m_clockMs; }
    qint64 sleptMs() override { return 0; }
    void seedRandom(quint32) override { }
    double random() override { return 0; }
    // Reports the engine as ready at every call, so the practice window never waits on a real
    // engine here.
    SpeechStatus speech() override { return {SpeechState::Ready, QStringLiteral("bench"), {}}; }
    void say(const QString&) override { }
    void playTone(Tone) override { }
    void keepScreenOn(bool) override { }
    bool anotherInstanceRunning() override { return false; }
    void endProcess() override { }
    bool execPrintDialog(QPrinter& printer, bool selectionPreset) override;

private:
    QQueue<MessageAnswer> m_answers;
    QQueue<QString> m_saveFileNames;
    QQueue<QString> m_prints;
    QMap<QString, QString> m_settings;
    qint64 m_clockMs = 1000000;
};
