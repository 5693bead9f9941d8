#include "frmMain.h"

#include "CapturePanel.h"
#include "DesignedPalette.h"
#include "FitCaption.h"
#include "Fonts.h"
#include "FormScale.h"
#include "FrameStyle.h"
#include "HelpCommands.h"
#include "Messages.h"
#include "MidiOutDevice.h"
#include "MidiTones.h"
#include "Pictures.h"
#include "SettingsSession.h"
#include "StatusPanels.h"
#include "StringsPanel.h"
#include "TranslatedMessage.h"
#include "TunerMenu.h"
#include "Tuning.h"
#include "frmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvale {

frmMain::frmMain(frmMainServices services, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
    , Ui_frmMain() // every control pointer null until the form is set up
    , m_services(std::move(services))
{
    if (!m_services.messageBox) {
        m_services.messageBox = [](QWidget* owner, const QString& text, QMessageBox::Icon icon) {
            QMessageBox box(icon, translated(messages::kTitle), text, QMessageBox::Ok, owner);
            box.exec();
        };
    }
    setUpForm();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(15000);
    m_midi = std::make_unique<MidiTones>(*m_services.midiOut);
    // A note that cannot sound says so once, in the status bar, instead of failing in silence.
    m_midi->setSilentHandler([this](const std::string& reason) {
        sbStatusBar->showMessage(translated(messages::kTonesSilent).arg(translated(reason)), kNoticeMs);
    });
    const auto message = [this](const QString& text, QMessageBox::Icon icon) { showMessage(text, icon); };
    m_settings = std::make_unique<SettingsSession>(*m_services.settings, message);
    m_capture = new CapturePanel(*this, *panels[0], message, this);
    m_strings = new StringsPanel(*this, *panels[0], Timer1, *m_midi, message, this);
    m_tuner = new TunerMenu(*this, *this, *m_settings, *m_capture, *m_strings, *m_midi);
    m_help = std::make_unique<HelpCommands>(m_services.helpFile, *this, message);
    connectMenus();

    m_loadedWindows.append(this);
    // Running at design time, as the window is placed; the load handler stops it first thing.
    Timer1.start();
}

frmMain::~frmMain() = default;

void frmMain::setUpForm()
{
    setupUi(this);
    m_designedSize = size();
    // Readable under any theme: a dark one would write white on the designed grey.
    setPalette(DesignedPalette::Form(QApplication::palette()));
    menuBar()->setPalette(DesignedPalette::MenuBar(QApplication::palette()));
    setWindowIcon(QIcon(Pictures::icon()));
    setFont(Fonts::design());
    TuningMeter1->setFont(Fonts::design());
    mnuTunerBar0->setSeparator(true);
    mnuHelpBar0->setSeparator(true);
    Options = {Option1, Option2, Option3, Option4, Option5, Option6};
    for (QRadioButton* option : Options)
        option->setFont(Fonts::design(Fonts::kStringsPointSize));
    // The frames' line on the window's own grey (each frame owns its style object).
    for (QGroupBox* frame : {Frame1, Frame2}) {
        auto* style = new FrameStyle;
        frame->setStyle(style);
        style->setParent(frame);
    }
    // The designed places and fonts, before any caption is fitted.
    m_scale = std::make_unique<FormScale>(*client);
    fitCaptions();
    renderPictures(devicePixelRatioF());
    m_panels = new StatusPanels(*sbStatusBar);
    panels = m_panels->panels();
}

void frmMain::fitCaptions()
{
    const double scale = m_scale->factor();
    for (QWidget* captioned : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Check1})
        FitCaption::Apply(*captioned, scale);
    const std::array<QWidget*, 6> captions{Option1, Option2, Option3, Option4, Option5, Option6};
    FitCaption::ApplyToGroup(captions, scale);
}

void frmMain::fitToScreen()
{
    const QRect place(pos(), m_unscaledSize);
    const QScreen* target = QGuiApplication::screenAt(place.center());
    if (!target)
        target = screen();
    if (!target)
        return;
    // The frame is known once a window manager has framed the shown window.
    const QSize frame = isVisible() && frameGeometry().size() != size()
        ? frameGeometry().size() - size()
        : QSize(FormScale::kFrameAllowanceWidth, FormScale::kFrameAllowanceHeight);
    const QRect available = target->availableGeometry();
    // The menu bar and the status bar keep the desktop's font and their height; the client area
    // between them takes the factor. Where the designed window fits, the stored size stands, as
    // it was left; where it does not, the designed window is made smaller.
    const int bars = menuBar()->sizeHint().height() + sbStatusBar->sizeHint().height();
    const double factor = FormScale::FitFactor(m_designedSize - QSize(0, bars), frame + QSize(0, bars),
                                               available.size());
    if (factor == m_scale->factor())
        return;
    m_scale->apply(factor);
    m_strings->setScale(factor);
    m_panels->setScale(factor);
    fitCaptions();
    renderPictures(devicePixelRatioF());
    const QSize unscaled = factor < 1.0 ? m_designedSize : m_unscaledSize;
    const int width = static_cast<int>(std::lround(unscaled.width() * factor));
    const int height = static_cast<int>(std::lround((unscaled.height() - bars) * factor)) + bars;
    setFixedSize(width, height);
    if (factor < 1.0) {
        // Made smaller to fit: then it is placed wholly on that screen.
        const QSize framed = QSize(width, height) + frame;
        move(std::clamp(x(), available.left(), std::max(available.left(), available.right() + 1 - framed.width())),
             std::clamp(y(), available.top(), std::max(available.top(), available.bottom() + 1 - framed.height())));
    }
}

void frmMain::connectMenus()
{
    // As desktop programs have them: F1 for the help, Ctrl+Q to quit.
    // The desktop's own bindings where its theme names them, and F1 and Ctrl+Q where it does not.
    auto withKey = [](QKeySequence::StandardKey standard, const QKeySequence& key) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
        if (!keys.contains(key))
            keys.prepend(key);
        return keys;
    };
    mnuHelpContents->setShortcuts(withKey(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    mnuFileExit->setShortcuts(withKey(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuHelpContents, &QAction::triggered, this, [this] { m_help->showContents(); });
    connect(mnuHelpSearchForHelpOn, &QAction::triggered, this, [this] { m_help->showSearch(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] {
        frmAbout about(this);
        about.exec();
    });
}

void frmMain::Form_Load()
{
    m_settings->reportLoadProblem();
    // 1.
    m_settings->restoreGeometry(*this);
    m_unscaledSize = size();
    fitToScreen();
    // 2.
    m_strings->stopRepeat();
    // 3.
    m_capture->attach(m_services.makeRecorder());
    // 4.
    m_capture->initialize();
    // 5.
    mnuOff->setChecked(true);
    // 6.
    m_strings->hideArrows();
    // 7.
    m_capture->showState(QString());
    // 8.
    m_strings->selectFirstString();
    // 9.
    m_midi->OpenMidiOut();
    // 10.
    m_tuner->setReferencePitch(m_settings->referencePitch());
    // 11.
    m_capture->setNoiseLevel(m_settings->noiseFilter());
    // 12.
    m_strings->setRepeatSeconds(m_settings->repeatSeconds());
    m_tuner->setPreciseReading(m_settings->preciseReading());
    m_tuner->setCustomTunings(m_settings->customTunings());
    m_tuner->setTuning(m_settings->tuningKey());
    m_tuner->setCapo(m_settings->capo());
    m_tuner->setStrumMode(m_settings->strumMode());
    m_tuner->setGuitarMode(m_settings->guitarMode());
    // 13.
    if (!m_capture->fillLists())
        return;
    // 14.
    m_capture->configureRecorder();
}

void frmMain::Form_Unload()
{
    // 1.
    m_settings->saveStartup(NoiseLevel(), m_strings->repeatSeconds());
    // 2.
    m_midi->CloseMidiOut();
    // 3.
    m_capture->stopAtShutdown();
    // 4. Every other loaded window, the last loaded first.
    for (auto i = m_loadedWindows.size() - 1; i >= 1; --i) {
        if (QWidget* window = m_loadedWindows.at(i))
            window->close();
        m_loadedWindows.removeAt(i);
    }
    // 5.
    m_settings->saveGeometry(*this, m_unscaledSize.isEmpty() ? size() : m_unscaledSize);
    m_settings->flush();
}

bool frmMain::LoadAndShow()
{
    m_loading = true;
    Form_Load();
    m_loading = false;
    if (m_terminationRequested) {
        close();
        return false;
    }
    show();
    return true;
}

void frmMain::RequestTermination()
{
    m_terminationRequested = true;
    // Each modal box runs a loop of its own; close them, the innermost first, so that whatever
    // opened them can go on to its end.
    for (int i = 0; i < 16; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            break;
        modal->close();
        if (QApplication::activeModalWidget() == modal)
            break; // it would not close; leave it to its owner
    }
    if (!m_loading)
        close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
}

void frmMain::addLoadedWindow(QWidget* window)
{
    m_loadedWindows.append(window);
}

std::int16_t frmMain::NoiseLevel() const
{
    return m_capture->noiseLevel();
}

std::int16_t frmMain::MidiNote() const
{
    return m_strings->midiNote();
}

bool frmMain::RecordOn() const
{
    return m_capture->recordOn();
}

BlockAnalyzer* frmMain::blockAnalyzer() const
{
    return m_capture->analyzer();
}

AudioRecorder* frmMain::recorder() const
{
    return m_capture->recorder();
}

void frmMain::ToggleCapture()
{
    m_capture->toggle();
}

void frmMain::showMessage(const QString& text, QMessageBox::Icon icon)
{
    // Asked to end: no box may hold the program up any more; the message still reaches the user.
    if (m_terminationRequested) {
        std::fprintf(stderr, "corvale: %s\n", qPrintable(text));
        return;
    }
    m_services.messageBox(this, text, icon);
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    // Only keys typed while the window itself, and none of its controls, has the focus.
    QWidget* focus = QApplication::focusWidget();
    if ((focus && focus != this) || event->text().isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const auto code = static_cast<std::int16_t>(event->text().at(0).unicode());
    showMessage(QString::number(code));
    if (code == 32)
        ToggleCapture();
}

void frmMain::renderPictures(qreal devicePixelRatio)
{
    m_picturesRatio = devicePixelRatio;
    guitar->setPixmap(Pictures::guitar(guitar->size(), devicePixelRatio));
    down_arrow->setPixmap(Pictures::arrow(false, down_arrow->size(), devicePixelRatio));
    up_arrow->setPixmap(Pictures::arrow(true, up_arrow->size(), devicePixelRatio));
}

bool frmMain::event(QEvent* event)
{
    // Moved to a screen of another scale (or the screen's scale changed): the pictures are drawn
    // again for it, sharp at the new scale.
    const bool screenChange = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    const bool handled = QMainWindow::event(event);
    if (screenChange && guitar && !m_unscaledSize.isEmpty())
        fitToScreen();
    if (screenChange && guitar && devicePixelRatioF() != m_picturesRatio)
        renderPictures(devicePixelRatioF());
    return handled;
}

} // namespace corvale
