#include "Module1.h"

#include "Backends.h"
#include "Config.h"
#include "PulseConnection.h"
#include "QSettingsStore.h"
#include "SignalBridge.h"
#include "UiThreadQueue.h"
#include "frmMain.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace corvale {

namespace {

// A folder named relative to the program's own, in the build tree as installed.
QString besideProgram(const QString& path)
{
    return path.isEmpty() || QDir::isAbsolutePath(path)
        ? path
        : QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path));
}

// Messages in the plain C locale are English, whatever LANGUAGE asks for, as gettext has it.
bool plainCLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX";
    }
    return true;
}

// The program's texts, and Qt's own (standard buttons, the command line's help), in the user's
// language where a translation of it is installed: the system locale's languages in their order
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG). English otherwise, and in the C locale.
void installTranslations(QCoreApplication& app)
{
    if (plainCLocale())
        return;
    const QLocale locale;
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* own = new QTranslator(&app);
    if (own->load(locale, QStringLiteral("corvale"), QStringLiteral("_"),
                  besideProgram(QStringLiteral(CORVALE_TRANSLATIONS_DIR))))
        QCoreApplication::installTranslator(own);
}

} // namespace

int Module1::Main(int argc, char** argv)
{
    // A logout or Ctrl+C from here on ends the program through the ordinary unload.
    SignalBridge::Install();
    // --help and --version answer before anything needs a display, also on a plain console. A
    // start without arguments, the usual one, skips this.
    if (argc > 1) {
        QCoreApplication probe(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("corvale"));
        QCoreApplication::setApplicationVersion(QStringLiteral(CORVALE_VERSION));
        installTranslations(probe);
        QCommandLineParser parser;
        parser.setApplicationDescription(
            QCoreApplication::translate("Module1",
                                        "A guitar tuner: shows how many cents the played string is off "
                                        "its note, and plays reference notes for the six strings."));
        const QCommandLineOption help = parser.addHelpOption();
        const QCommandLineOption version = parser.addVersionOption();
        // The toolkit's own options (-platform, -style ...) are the toolkit's business; any other
        // option is a mistake, refused before a window could open.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(help))
            parser.showHelp(0);
        if (parser.isSet(QStringLiteral("help-all")))
            parser.process(QStringList{QCoreApplication::arguments().value(0), QStringLiteral("--help-all")});
        if (parser.isSet(version))
            parser.showVersion();
        static const QStringList toolkit = {QStringLiteral("platform"),
                                            QStringLiteral("platformpluginpath"),
                                            QStringLiteral("platformtheme"),
                                            QStringLiteral("plugin"),
                                            QStringLiteral("qwindowgeometry"),
                                            QStringLiteral("qwindowicon"),
                                            QStringLiteral("qwindowtitle"),
                                            QStringLiteral("reverse"),
                                            QStringLiteral("session"),
                                            QStringLiteral("style"),
                                            QStringLiteral("stylesheet"),
                                            QStringLiteral("widgetcount"),
                                            QStringLiteral("display"),
                                            QStringLiteral("geometry"),
                                            QStringLiteral("title"),
                                            QStringLiteral("name"),
                                            QStringLiteral("visual"),
                                            QStringLiteral("ncols"),
                                            QStringLiteral("cmap"),
                                            QStringLiteral("nograb"),
                                            QStringLiteral("dograb"),
                                            QStringLiteral("sync"),
                                            QStringLiteral("qmljsdebugger"),
                                            QStringLiteral("fn"),
                                            QStringLiteral("font"),
                                            QStringLiteral("bg"),
                                            QStringLiteral("background"),
                                            QStringLiteral("fg"),
                                            QStringLiteral("foreground"),
                                            QStringLiteral("btn"),
                                            QStringLiteral("button"),
                                            QStringLiteral("im"),
                                            QStringLiteral("inputstyle")};
        for (const QString& unknown : parser.unknownOptionNames()) {
            if (!toolkit.contains(unknown)) {
                const QString problem = QCoreApplication::translate("Module1", "unknown option '%1'").arg(unknown);
                std::fprintf(stderr, "corvale: %s\n\n%s", qPrintable(problem), qPrintable(parser.helpText()));
                return 2;
            }
        }
    }
    // The window paints with the raster engine only: loading OpenGL for X would cost memory and
    // start-up time for nothing. A user's own choice is left alone.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvale"));
    QApplication::setOrganizationName(QStringLiteral("Corvale"));
    QApplication::setApplicationVersion(QStringLiteral(CORVALE_VERSION));
    // Docks and task bars find the desktop entry, its icon and name, by this (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvale.Corvale"));
    installTranslations(app);

    QSettingsStore settings;
    // Capture and the tones share one connection to the sound server, for the whole run; what
    // it hands to the window goes through the one queue of the user-interface thread.
    const UiThreadQueue queue;
    const auto connection = std::make_shared<PulseConnection>("Corvale");
    frmMainServices services;
    services.makeRecorder = [connection, post = queue.post()] { return MakeRecorder(connection, post); };
    services.midiOut = MakeMidiOut(connection);
    services.settings = &settings;
    // A relative help path is taken from the program's own folder, in the build tree as installed.
    services.helpFile = besideProgram(QStringLiteral(CORVALE_HELP_FILE));

    // The one reference to the main window, for the whole run.
    auto main = std::make_unique<frmMain>(std::move(services));
    SignalBridge bridge;
    QObject::connect(&bridge, &SignalBridge::terminationRequested, main.get(), [&main] { main->RequestTermination(); });

    if (!main->LoadAndShow())
        return 0;
    return app.exec();
}

} // namespace corvale
