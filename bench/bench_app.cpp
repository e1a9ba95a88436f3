// The program as main.cpp starts it, then handed to the benchmark's measurements once it has started.
#include "BenchHooks.h"
#include "app/CommandLine.h"
#include "gui/Application.h"
#include "gui/QtPlatform.h"
#include "gui/style/ControlStyle.h"
#include "gui/style/Look.h"
#include "gui/style/Pictures.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("astravida"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ASTRAVIDA_VERSION));
    {
        // As the program reads its command line before the window system starts.
        const QCoreApplication terminal(argc, argv);
        parseCommandLine(QCoreApplication::arguments());
    }

    QApplication qtApp(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ASTRAVIDA_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    Style::installFonts();
    Style::installControlStyle();

    QtPlatform platform;
    Application app(platform, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    if (!app.start())
        return 0;
    benchAfterStart(app, platform);
    return QApplication::exec();
}
