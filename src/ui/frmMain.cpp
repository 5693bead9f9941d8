#include "frmMain.h"

#include "BlockAnalyzer.h"
#include "CaptureSwitch.h"
#include "ComboChoiceList.h"
#include "DeviceLists.h"
#include "FitCaption.h"
#include "FrameStyle.h"
#include "HelpCommands.h"
#include "MidiOutDevice.h"
#include "MidiTones.h"
#include "Pictures.h"
#include "ReferencePitchDialog.h"
#include "SettingConversions.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SteadyPanel.h"
#include "TimerClock.h"
#include "TuningMeter.h"
#include "Twips.h"
#include "WindowPlacement.h"
#include "frmAbout.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>

#include <cstdio>

namespace corvale {

namespace {

const QColor kGrey(192, 192, 192);

QFont sansSerif(double pointSize, bool bold = false)
{
    // The design face; where it is missing, an Arial-metric face keeps the captions inside their
    // controls, and the platform's sans-serif stands in after that, at the same size.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

template <class W>
W* place(QWidget* parent, const char* name, QRect geometry)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* greyLabel(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* label = place<QLabel>(parent, name, geometry);
    label->setText(text);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

frmMain::frmMain(frmMainServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Corvale"));
    setWindowIcon(QIcon(Pictures::icon()));
    setFont(sansSerif(8.25));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGrey);
    setPalette(palette);
    // A click on the background or the guitar leaves the keyboard with the control that has it:
    // the key handler hears only keys typed while no control holds the focus.
    setFocusPolicy(Qt::NoFocus);

    if (!m_services.messageBox) {
        m_services.messageBox = [](QWidget* owner, const QString& text, QMessageBox::Icon icon) {
            QMessageBox box(icon, QStringLiteral("Corvale"), text, QMessageBox::Ok, owner);
            box.exec();
        };
    }

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(15000);

    m_midi = std::make_unique<MidiTones>(*m_services.midiOut);
    // A note that cannot sound says so once, in the status bar, instead of failing in silence.
    m_midi->setSilentHandler([this](const std::string& reason) {
        sbStatusBar->showMessage(QStringLiteral("The reference tones cannot sound: %1.").arg(QString::fromStdString(reason)),
                                 kNoticeMs);
    });
    // While listening, blocks that stop coming (a stalled sound server) are noticed.
    m_stallWatch.setInterval(1000);
    connect(&m_stallWatch, &QTimer::timeout, this, &frmMain::checkForStall);
    m_strings = std::make_unique<StringSelector>(static_cast<ArrowView&>(*this), *m_midi);
    m_clock = std::make_unique<TimerClock>(Timer1);
    m_repeat = std::make_unique<RepeatTimer>(*m_clock, static_cast<RepeatView&>(*this), *m_midi, *m_strings,
                                             QLocale().decimalPoint().at(0).toLatin1());
    m_help = std::make_unique<HelpCommands>(m_services.helpFile, *this,
                                            [this](const QString& text, QMessageBox::Icon icon) { showMessage(text, icon); });

    buildControls();
    buildMenus();
    buildStatusBar();
    m_loadedWindows.append(this);
    // Running at design time, as the window is placed; the load handler stops it first thing.
    Timer1.start();
}

frmMain::~frmMain() = default;

void frmMain::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    Command1 = place<QPushButton>(client, "Command1", TwipsRect(120, 120, 735, 375));
    Command1->setText(QStringLiteral("OFF"));
    stat_label = greyLabel(client, "stat_label", TwipsRect(960, 240, 1695, 255), QStringLiteral("text"));
    stat_label->setAccessibleName(QStringLiteral("Capture state"));

    Frame1 = place<QGroupBox>(client, "Frame1", TwipsRect(120, 540, 2775, 2910));
    Label4 = greyLabel(Frame1, "Label4", TwipsRect(240, 240, 1215, 255), QStringLiteral("Noise Filter:"));
    Slider1 = place<QSlider>(Frame1, "Slider1", TwipsRect(240, 480, 2295, 495));
    Slider1->setOrientation(Qt::Horizontal);
    Slider1->setRange(0, 10000);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1000);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    Slider1->setToolTip(QStringLiteral("Slide to set the noise level for the tuner"));
    Slider1->setAccessibleName(QStringLiteral("Noise Filter"));
    Line1 = place<QFrame>(Frame1, "Line1", QRect(TwipsToPixels(120), TwipsToPixels(1080), TwipsToPixels(2640 - 120), 1));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setAccessibleName(QStringLiteral("Separator"));
    Label1 = greyLabel(Frame1, "Label1", TwipsRect(240, 1200, 1575, 255), QStringLiteral("Sound Device:"));
    DeviceCombo = place<QComboBox>(Frame1, "DeviceCombo", TwipsRect(240, 1440, 2055, 315));
    DeviceCombo->setEditable(true);
    DeviceCombo->setInsertPolicy(QComboBox::NoInsert);
    DeviceCombo->setEditText(QStringLiteral("Combo1"));
    DeviceCombo->setToolTip(QStringLiteral("Choose your sound card"));
    DeviceCombo->setAccessibleName(QStringLiteral("Sound Device"));
    Label2 = greyLabel(Frame1, "Label2", TwipsRect(240, 1920, 1455, 255), QStringLiteral("Sound Input:"));
    Combo1 = place<QComboBox>(Frame1, "Combo1", TwipsRect(240, 2160, 2055, 315));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText(QStringLiteral("Combo2"));
    Combo1->setToolTip(QStringLiteral("Choose your input device"));
    Combo1->setAccessibleName(QStringLiteral("Sound Input"));
    Label1->setBuddy(DeviceCombo);
    Label2->setBuddy(Combo1);
    Label4->setBuddy(Slider1);

    TuningMeter1 = place<TuningMeter>(client, "TuningMeter1", TwipsRect(3000, 600, 4335, 2895));
    TuningMeter1->setFont(sansSerif(8.25));
    TuningMeter1->setToolTip(QStringLiteral("The tuning meter shows how in tune your instrument is. Instruments are in "
                                            "tune when the meter reads 0 cents."));

    progress = place<QProgressBar>(client, "progress", TwipsRect(7440, 600, 135, 2895));
    progress->setOrientation(Qt::Vertical);
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(false);
    progress->setAccessibleName(QStringLiteral("Input level"));

    Frame2 = place<QGroupBox>(client, "Frame2", TwipsRect(7680, 480, 3615, 3015));
    for (std::size_t i = 0; i < Options.size(); ++i) {
        const std::string name = "Option" + std::to_string(i + 1);
        auto* option = place<QRadioButton>(Frame2, name.c_str(), TwipsRect(240, 360 + 360 * static_cast<int>(i), 2895, 375));
        option->setText(QString::fromLatin1(kGuitarStrings[i].caption));
        option->setFont(sansSerif(9.75));
        option->installEventFilter(this);
        // However the string is chosen, it is the one the repeat plays.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_strings)
                m_strings->Select(i);
        });
        Options[i] = option;
    }
    Check1 = place<QCheckBox>(Frame2, "Check1", TwipsRect(240, 2640, 1815, 255));
    Check1->setText(QStringLiteral("Repeat sound every"));
    Text1 = place<QLineEdit>(Frame2, "Text1", TwipsRect(2040, 2640, 375, 285));
    Text1->setText(QStringLiteral("15"));
    Text1->setAccessibleName(QStringLiteral("Repeat period in seconds"));
    Label3 = greyLabel(Frame2, "Label3", TwipsRect(2520, 2640, 615, 255), QStringLiteral("seconds"));
    // The frames' line on the window's own grey (each frame owns its style object).
    for (QGroupBox* frame : {Frame1, Frame2}) {
        auto* style = new FrameStyle;
        frame->setStyle(style);
        style->setParent(frame);
    }
    for (QWidget* captioned : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                               static_cast<QWidget*>(Label4), static_cast<QWidget*>(Check1)})
        FitCaption::Apply(*captioned);
    for (QRadioButton* option : Options)
        FitCaption::Apply(*option);

    guitar = place<QLabel>(client, "guitar", TwipsRect(240, 3840, 10905, 4815));
    guitar->setScaledContents(true);
    guitar->setAccessibleName(QStringLiteral("Guitar"));
    down_arrow = place<QLabel>(client, "down_arrow", TwipsRect(9360, 4680, 735, 870));
    down_arrow->setAccessibleName(QStringLiteral("Arrow pointing at the string's peg"));
    up_arrow = place<QLabel>(client, "up_arrow", TwipsRect(9360, 6600, 735, 870));
    up_arrow->setAccessibleName(QStringLiteral("Arrow pointing at the string's peg"));
    renderPictures(devicePixelRatioF());

    setTabOrder(Command1, TuningMeter1);
    setTabOrder(TuningMeter1, Slider1);
    setTabOrder(Slider1, DeviceCombo);
    setTabOrder(DeviceCombo, Combo1);
    setTabOrder(Combo1, Options[0]);
    for (std::size_t i = 1; i < Options.size(); ++i)
        setTabOrder(Options[i - 1], Options[i]);
    setTabOrder(Options[5], Check1);
    setTabOrder(Check1, Text1);

    connect(Command1, &QPushButton::clicked, this, &frmMain::ToggleCapture);
    connect(Slider1, &QSlider::valueChanged, this, [this](int position) {
        if (m_analyzer)
            m_analyzer->Slider1Change(position);
    });
    connect(DeviceCombo, &QComboBox::activated, this, [this](int position) {
        if (m_lists)
            m_lists->SelectDeviceEntry(position);
    });
    connect(Combo1, &QComboBox::activated, this, [this](int position) {
        if (m_lists)
            m_lists->SelectInputEntry(position);
    });
    // Every change of the box but the repeat's own is a click on it: the mouse, the keyboard, and
    // assistive technology's "Toggle", which flips the box without a click.
    connect(Check1, &QCheckBox::toggled, this, [this] {
        if (!m_ownRepeatChange)
            m_repeat->Check1Click();
    });
    connect(Text1, &QLineEdit::textChanged, this, [this] { m_repeat->Text1Change(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { m_repeat->Timer1Tick(); });
}

void frmMain::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);

    mnuTuner = menuBar()->addMenu(QStringLiteral("&Tuner"));
    mnuTuner->setObjectName(QStringLiteral("mnuTuner"));
    mnuOn = mnuTuner->addAction(QStringLiteral("On"));
    mnuOn->setObjectName(QStringLiteral("mnuOn"));
    mnuOff = mnuTuner->addAction(QStringLiteral("Off"));
    mnuOff->setObjectName(QStringLiteral("mnuOff"));
    for (QAction* item : {mnuOn, mnuOff}) {
        item->setCheckable(true);
        // Qt flips a checkable item before it reports the click; the switch sets both marks itself.
        connect(item, &QAction::triggered, this, [this, item](bool checked) {
            item->setChecked(!checked);
            ToggleCapture();
        });
    }
    mnuTunerBar0 = mnuTuner->addSeparator();
    mnuTunerBar0->setObjectName(QStringLiteral("mnuTunerBar0"));
    mnuPreciseReading = mnuTuner->addAction(QStringLiteral("Precise Reading"));
    mnuPreciseReading->setObjectName(QStringLiteral("mnuPreciseReading"));
    mnuPreciseReading->setCheckable(true);
    mnuPreciseReading->setChecked(true);
    // Only the user's own choice is written; the store holds it until the next start.
    connect(mnuPreciseReading, &QAction::triggered, this, [this](bool checked) {
        setPreciseReading(checked);
        m_services.settings->WriteSetting(keys::kApplication, keys::kSectionSettings, keys::kPreciseReading,
                                          checked ? QStringLiteral("1") : QStringLiteral("0"));
    });
    mnuReferencePitch = mnuTuner->addAction(QStringLiteral("Reference Pitch..."));
    mnuReferencePitch->setObjectName(QStringLiteral("mnuReferencePitch"));
    connect(mnuReferencePitch, &QAction::triggered, this, &frmMain::askReferencePitch);
    connect(TuningMeter1, &TuningMeter::referenceDoubleClicked, this, &frmMain::askReferencePitch);
    mnuTuning = mnuTuner->addMenu(QStringLiteral("Tuning"));
    mnuTuning->setObjectName(QStringLiteral("mnuTuning"));
    mnuTuning->menuAction()->setObjectName(QStringLiteral("mnuTuning"));
    auto* tunings = new QActionGroup(this);
    for (const Tuning& tuning : Tuning::all()) {
        QAction* item = mnuTuning->addAction(QString::fromLatin1(tuning.menuText));
        item->setObjectName(QStringLiteral("mnuTuning") + QString::fromLatin1(tuning.menuText).remove(QLatin1Char(' ')));
        item->setCheckable(true);
        item->setData(QString::fromLatin1(tuning.key));
        tunings->addAction(item);
        connect(item, &QAction::triggered, this, [this, &tuning] {
            applyTuning(tuning);
            m_services.settings->WriteSetting(keys::kApplication, keys::kSectionSettings, keys::kTuning,
                                              QString::fromLatin1(tuning.key));
        });
    }

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = mnuHelp->addAction(QStringLiteral("&Contents"));
    mnuHelpContents->setObjectName(QStringLiteral("mnuHelpContents"));
    mnuHelpSearchForHelpOn = mnuHelp->addAction(QStringLiteral("&Search For Help On..."));
    mnuHelpSearchForHelpOn->setObjectName(QStringLiteral("mnuHelpSearchForHelpOn"));
    mnuHelpBar0 = mnuHelp->addSeparator();
    mnuHelpBar0->setObjectName(QStringLiteral("mnuHelpBar0"));
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About "));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(mnuHelpContents, &QAction::triggered, this, [this] { m_help->showContents(); });
    connect(mnuHelpSearchForHelpOn, &QAction::triggered, this, [this] { m_help->showSearch(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] {
        frmAbout about(this);
        about.exec();
    });
}

void frmMain::buildStatusBar()
{
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setFixedHeight(TwipsToPixels(270));
    sbStatusBar->setSizeGripEnabled(false);
    setStatusBar(sbStatusBar);
    // Panel 1's text changes with every block while listening: it has a place of its own, so
    // that it never makes the window lay itself out again.
    auto* steady = new SteadyPanel(sbStatusBar);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* panel = i == 0 ? steady->label() : new QLabel(sbStatusBar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setMinimumWidth(TwipsToPixels(1440));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panels[i] = panel;
    }
    panels[0]->setText(QStringLiteral("Status"));
    sbStatusBar->addWidget(steady, 1);
    sbStatusBar->addPermanentWidget(panels[1]);
    sbStatusBar->addPermanentWidget(panels[2]);

    m_clockTimer.setSingleShot(true);
    connect(&m_clockTimer, &QTimer::timeout, this, &frmMain::updateClock);
    updateClock();
}

void frmMain::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    panels[1]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    // Hours and minutes: the panel is refreshed once a minute.
    panels[2]->setText(now.time().toString(locale.timeFormat(QLocale::ShortFormat).remove(QStringLiteral(":ss"))));
    // Wake at the next minute, not every second.
    const int msToNextMinute = 60000 - (now.time().second() * 1000 + now.time().msec());
    m_clockTimer.start(msToNextMinute + 50);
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

float frmMain::readSingle(const char* section, const char* key, const char* fallback)
{
    const QString text = m_services.settings->ReadSetting(keys::kApplication, section, key, fallback);
    if (const auto value = TextToSingle(text))
        return *value;
    return *TextToSingle(QString::fromLatin1(fallback), QLocale::c());
}

std::int16_t frmMain::readInt16(const char* section, const char* key, const char* fallback)
{
    const QString text = m_services.settings->ReadSetting(keys::kApplication, section, key, fallback);
    if (const auto value = TextToInt16(text))
        return *value;
    return *TextToInt16(QString::fromLatin1(fallback), QLocale::c());
}

void frmMain::Form_Load()
{
    using namespace keys;
    // A settings file that could not be read is reported once, before any of it is used.
    const QString storeProblem = m_services.settings->LoadProblem();
    if (!storeProblem.isEmpty())
        showMessage(storeProblem, QMessageBox::Warning);
    // 1. Geometry, each value applied as soon as it is read. The window is not resizable: its
    //    fixed size is what the store says, unless no window of ours could have that size; and a
    //    place from which its title bar cannot be grabbed is moved back onto a screen.
    move(TwipsToPixels(readSingle(kSectionSettings, kMainLeft, kDefaultMainLeft)), y());
    move(x(), TwipsToPixels(readSingle(kSectionSettings, kMainTop, kDefaultMainTop)));
    const int designedWidth = TwipsToPixels(QString::fromLatin1(kDefaultMainWidth).toDouble());
    const int designedHeight = TwipsToPixels(QString::fromLatin1(kDefaultMainHeight).toDouble());
    setFixedSize(WindowPlacement::SaneSize(TwipsToPixels(readSingle(kSectionSettings, kMainWidth, kDefaultMainWidth)),
                                           designedWidth),
                 height());
    setFixedSize(width(),
                 WindowPlacement::SaneSize(TwipsToPixels(readSingle(kSectionSettings, kMainHeight, kDefaultMainHeight)),
                                           designedHeight));
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    move(WindowPlacement::ReachablePlace(QRect(pos(), frameGeometry().size()), areas));
    // 2.
    m_clock->stop();
    // 3.
    REC = m_services.makeRecorder();
    REC->setEventHandler(this);
    m_analyzer = std::make_unique<BlockAnalyzer>(*REC, *TuningMeter1,
                                                 [this](const std::string& text) { setStatusText(text); });
    m_capture = std::make_unique<CaptureSwitch>(*REC, static_cast<CaptureIndicators&>(*this));
    m_deviceList = std::make_unique<ComboChoiceList>(*DeviceCombo);
    m_inputList = std::make_unique<ComboChoiceList>(*Combo1);
    m_lists = std::make_unique<DeviceLists>(*REC, *m_deviceList, *m_inputList);
    // 4.
    m_capture->Initialize();
    // 5.
    mnuOff->setChecked(true);
    // 6.
    m_strings->HideArrows();
    // 7.
    showCaptureState(QString());
    // 8. Selecting the first string from code plays nothing.
    m_strings->ResetNote();
    Options[0]->setChecked(true);
    // 9.
    m_midi->OpenMidiOut();
    // 10.
    TuningMeter1->TuningFreq(readInt16(kSectionStartup, kTuningFreq, kDefaultTuningFreq));
    m_midi->SetReferencePitch(TuningMeter1->referenceHz());
    // 11. Moving the slider runs its change handling, which sets the level from the slider.
    //     A level the slider cannot show is brought into its range first, so that the slider and
    //     the gate agree (and what is saved back is a level the slider can show).
    m_analyzer->setNoiseLevel(static_cast<std::int16_t>(std::clamp<int>(
        readInt16(kSectionStartup, kNoiseFilter, kDefaultNoiseFilter), Slider1->minimum(), Slider1->maximum())));
    Slider1->setValue(m_analyzer->NoiseLevel());
    // 12. A changed text runs the box's change handling, which may show its message now.
    Text1->setText(m_services.settings->ReadSetting(kApplication, kSectionStartup, kRepeatSec, kDefaultRepeatSec));
    // Anything but a stored 0 keeps the precise reading on.
    setPreciseReading(m_services.settings->ReadSetting(kApplication, kSectionSettings, kPreciseReading,
                                                       kDefaultPreciseReading).trimmed()
                      != QStringLiteral("0"));
    // The tuning of the strings; anything unknown is Standard.
    applyTuning(Tuning::fromKey(
        m_services.settings->ReadSetting(kApplication, kSectionSettings, kTuning, kDefaultTuning).trimmed().toStdString()));
    // 13. Without any sound device the load ends here; the lists then follow the server when it
    //     comes, and the label beside the switch says why they are empty.
    if (!m_lists->FillDeviceList()) {
        showCaptureState(noDevicesText());
        return;
    }
    // 14.
    m_capture->ConfigureRecorder();
    m_recorderConfigured = true;
}

void frmMain::askReferencePitch()
{
    const int current = static_cast<int>(TuningMeter1->referenceHz());
    ReferencePitchDialog dialog(current, this);
    if (dialog.exec() != QDialog::Accepted || dialog.referenceHz() == current)
        return;
    // Written only when the user changed it here; otherwise the key is left as it was.
    TuningMeter1->TuningFreq(static_cast<std::int16_t>(dialog.referenceHz()));
    m_midi->SetReferencePitch(TuningMeter1->referenceHz());
    m_services.settings->WriteSetting(keys::kApplication, keys::kSectionStartup, keys::kTuningFreq,
                                      QString::number(dialog.referenceHz()));
}

void frmMain::applyTuning(const Tuning& tuning)
{
    for (std::size_t i = 0; i < Options.size(); ++i) {
        Options[i]->setText(QString::fromStdString(tuning.caption(i)));
        FitCaption::Apply(*Options[i]);
    }
    m_strings->setTuning(tuning);
    TuningMeter1->setSpelling(tuning.flats ? NoteSpelling::Flats : NoteSpelling::Sharps);
    for (QAction* item : mnuTuning->actions())
        item->setChecked(item->data().toString() == QLatin1String(tuning.key));
}

void frmMain::setPreciseReading(bool on)
{
    mnuPreciseReading->setChecked(on);
    if (m_analyzer)
        m_analyzer->setPreciseReading(on);
}

void frmMain::Form_Unload()
{
    using namespace keys;
    SettingsStore& store = *m_services.settings;
    // 1.
    store.WriteSetting(kApplication, kSectionStartup, kNoiseFilter, Int16ToText(NoiseLevel()));
    store.WriteSetting(kApplication, kSectionStartup, kRepeatSec, Text1->text());
    // 2.
    m_midi->CloseMidiOut();
    // 3.
    if (m_capture)
        m_capture->StopAtShutdown();
    // 4. Every other loaded window, the last loaded first.
    const auto n = m_loadedWindows.size();
    for (auto i = n - 1; i >= 1; --i) {
        if (QWidget* window = m_loadedWindows.at(i))
            window->close();
        m_loadedWindows.removeAt(i);
    }
    // 5.
    if (!isMinimized()) {
        store.WriteSetting(kApplication, kSectionSettings, kMainLeft, SingleToText(static_cast<float>(PixelsToTwips(x()))));
        store.WriteSetting(kApplication, kSectionSettings, kMainTop, SingleToText(static_cast<float>(PixelsToTwips(y()))));
        store.WriteSetting(kApplication, kSectionSettings, kMainWidth,
                           SingleToText(static_cast<float>(PixelsToTwips(width()))));
        store.WriteSetting(kApplication, kSectionSettings, kMainHeight,
                           SingleToText(static_cast<float>(PixelsToTwips(height()))));
    }

    // The user's settings must not be lost without a word.
    const QString problem = store.Flush();
    if (!problem.isEmpty()) {
        showMessage(QStringLiteral("Corvale could not save its settings to \"%1\": %2.").arg(store.Location(), problem),
                    QMessageBox::Warning);
    }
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
    return m_analyzer ? m_analyzer->NoiseLevel() : 0;
}

bool frmMain::RecordOn() const
{
    return m_capture && m_capture->RecordOn();
}

void frmMain::ToggleCapture()
{
    if (!m_capture)
        return;
    m_capture->ToggleCapture();
    followCaptureState();
}

void frmMain::showCaptureState(const QString& text)
{
    stat_label->setText(text);
    // The label is named for assistive technology; what it says goes in its description.
    stat_label->setAccessibleDescription(text);
}

void frmMain::followCaptureState()
{
    if (RecordOn()) {
        m_sinceLastBlock.start();
        m_stallWatch.start();
    } else {
        m_stallWatch.stop();
        if (m_stalled) {
            m_stalled = false;
            sbStatusBar->clearMessage();
        }
    }
}

void frmMain::checkForStall()
{
    if (!RecordOn()) {
        followCaptureState();
        return;
    }
    if (!m_stalled && m_sinceLastBlock.elapsed() >= kStallMs) {
        m_stalled = true;
        sbStatusBar->showMessage(QStringLiteral("No sound has arrived for %1 seconds: the sound server may be stopped or busy.")
                                     .arg(kStallMs / 1000));
    }
}

QString frmMain::noDevicesText() const
{
    // While the server has not answered yet there is nothing to tell: its answer fills the lists
    // or brings the reason.
    if (REC->ServerPending())
        return QString();
    return QString::fromLatin1(REC->ServerAnswers() ? kNoDevice : kNoServer);
}

void frmMain::DevicesChanged()
{
    if (!m_lists)
        return;
    const QString chosenBefore = QString::fromStdString(m_lists->selectedDeviceName());
    switch (m_lists->RefreshDeviceList()) {
    case DeviceLists::Refresh::NoDevices:
        if (!RecordOn())
            showCaptureState(noDevicesText());
        break;
    case DeviceLists::Refresh::Filled:
        // The server came after the start: the load's last step now.
        if (!m_recorderConfigured) {
            m_capture->ConfigureRecorder();
            m_recorderConfigured = true;
        }
        if (!RecordOn())
            showCaptureState(QString());
        break;
    case DeviceLists::Refresh::DeviceGone:
        sbStatusBar->showMessage(QStringLiteral("The sound device \"%1\" is gone; Default is chosen instead.")
                                     .arg(chosenBefore),
                                 kNoticeMs);
        break;
    case DeviceLists::Refresh::Kept:
        if (!RecordOn() && (stat_label->text() == QLatin1String(kNoServer) || stat_label->text() == QLatin1String(kNoDevice)))
            showCaptureState(QString());
        break;
    }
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
    if (screenChange && guitar && devicePixelRatioF() != m_picturesRatio)
        renderPictures(devicePixelRatioF());
    return handled;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    for (std::size_t i = 0; i < Options.size(); ++i) {
        if (watched != Options[i])
            continue;
        // Every mouse button plays; a quick second press arrives as a double click. Space held on
        // the button plays as a held mouse button does.
        const auto* key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            ? static_cast<const QKeyEvent*>(event)
            : nullptr;
        const bool space = key && key->key() == Qt::Key_Space && !key->isAutoRepeat();
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
            || (space && event->type() == QEvent::KeyPress))
            m_strings->Press(i);
        else if (event->type() == QEvent::MouseButtonRelease || (space && event->type() == QEvent::KeyRelease))
            m_strings->Release();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Recorder events.
void frmMain::EndArrayRecord(std::int32_t nBlock)
{
    m_sinceLastBlock.start();
    if (m_stalled) {
        m_stalled = false;
        sbStatusBar->clearMessage();
    }
    if (m_analyzer)
        m_analyzer->REC_EndArrayRecord(nBlock);
}

void frmMain::Timer(std::int32_t currentSamples, std::int32_t levelLeft, std::int32_t levelRight)
{
    if (m_capture)
        m_capture->REC_Timer(currentSamples, levelLeft, levelRight);
}

void frmMain::CaptureLost(const std::string& reason)
{
    if (m_capture)
        m_capture->CaptureLost(reason);
    followCaptureState();
}

// Indicators.
void frmMain::setCommandCaption(const std::string& caption)
{
    Command1->setText(QString::fromStdString(caption));
}

void frmMain::setStatusText(const std::string& text)
{
    panels[0]->setText(QString::fromStdString(text));
}

void frmMain::setOnChecked(bool checked)
{
    mnuOn->setChecked(checked);
}

void frmMain::setOffChecked(bool checked)
{
    mnuOff->setChecked(checked);
}

void frmMain::setRecordingLabel(const std::string& caption)
{
    showCaptureState(QString::fromStdString(caption));
}

void frmMain::setRecordingLabelColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    QPalette palette = stat_label->palette();
    palette.setColor(QPalette::WindowText, QColor(red, green, blue));
    stat_label->setPalette(palette);
}

void frmMain::setLevel(int percent)
{
    progress->setValue(percent);
}

void frmMain::showCaptureMessage(const std::string& text)
{
    showMessage(QString::fromStdString(text), QMessageBox::Warning);
}

// Arrows.
void frmMain::moveArrow(Arrow arrow, int leftTwips, int topTwips)
{
    QLabel* picture = arrow == Arrow::Up ? up_arrow : down_arrow;
    picture->move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
}

void frmMain::setArrowVisible(Arrow arrow, bool visible)
{
    (arrow == Arrow::Up ? up_arrow : down_arrow)->setVisible(visible);
}

// Repeat row.
std::string frmMain::repeatText()
{
    return Text1->text().toStdString();
}

void frmMain::setRepeatChecked(bool checked)
{
    m_ownRepeatChange = true;
    Check1->setChecked(checked);
    m_ownRepeatChange = false;
}

void frmMain::showRepeatMessage(const std::string& text)
{
    showMessage(QString::fromStdString(text));
}

} // namespace corvale
