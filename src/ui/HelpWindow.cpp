#include "HelpWindow.h"

#include <QCoreApplication>

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

namespace corvale {

namespace {

// Long enough for the engine to read a large help file; checked this often (ten times as often
// when nothing waits).
constexpr int kBuildWaitMs = 10000;
constexpr int kBuildPollMs = 2;

// Shows pages straight out of the compressed help file.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent)
        : QTextBrowser(parent)
        , m_engine(engine)
    {
    }

    QVariant loadResource(int type, const QUrl& url) override
    {
        // The base class cannot read qthelp addresses, so pages, and the images and style sheets
        // they name, come from the engine.
        if (url.scheme() == QLatin1String("qthelp"))
            return m_engine->fileData(url);
        return QTextBrowser::loadResource(type, url);
    }

private:
    // Not owned: the HelpWindow is the engine's parent.
    QHelpEngine* m_engine;
};

} // namespace

HelpWindow* HelpWindow::create(const QString& helpFile, QString* error)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache)) {
        *error =
            QCoreApplication::translate("HelpWindow", "The help viewer cannot keep its index in \"%1\".").arg(cache);
        return nullptr;
    }
    auto* engine = new QHelpEngine(cache + QStringLiteral("/help.qhc"));
    // The collection is ours to write: it records which help file is registered.
    engine->setReadOnly(false);
    if (!engine->setupData()) {
        *error = engine->error();
        // The engine has no parent yet, so it is deleted by hand, after its error text has been
        // copied.
        delete engine;
        return nullptr;
    }

    // From here on a failure goes into this text for the window to show, and the caller's error is
    // left untouched.
    QString problem;
    const QString ns = QHelpEngineCore::namespaceName(helpFile);
    // The namespace comes back empty for a missing file as well as for one that is not a help
    // file; the check for existence only picks the wording.
    if (ns.isEmpty()) {
        problem = QCoreApplication::translate("HelpWindow", "The help file \"%1\" could not be opened: %2")
                      .arg(helpFile,
                           QFileInfo::exists(helpFile)
                               ? QCoreApplication::translate("HelpWindow", "it is not a help file")
                               : QCoreApplication::translate("HelpWindow", "it does not exist"));
    } else {
        // A rebuilt or moved help file replaces the one registered before.
        if (engine->registeredDocumentations().contains(ns)
            && QFileInfo(engine->documentationFileName(ns)) != QFileInfo(helpFile))
            engine->unregisterDocumentation(ns);
        // A namespace can be registered only once, so a file that is already registered at the
        // same path is left as it is.
        if (!engine->registeredDocumentations().contains(ns) && !engine->registerDocumentation(helpFile))
            problem = QCoreApplication::translate("HelpWindow", "The help file \"%1\" could not be opened: %2")
                          .arg(helpFile, engine->error());
    }
    return new HelpWindow(engine, helpFile, problem);
}

HelpWindow::HelpWindow(QHelpEngine* engine, const QString& helpFile, const QString& problem)
    : QWidget(nullptr, Qt::Window)
    , m_engine(engine)
    , m_namespace(QHelpEngineCore::namespaceName(helpFile))
    , m_problem(problem)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Corvale Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 520);
    m_engine->setParent(this);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_tabs->addTab(m_engine->contentWidget(), tr("&Contents"));
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    m_keyword = new QLineEdit;
    m_keyword->setObjectName(QStringLiteral("helpKeyword"));
    m_keyword->setPlaceholderText(tr("Type a keyword"));
    m_keyword->setAccessibleName(tr("Keyword"));
    indexLayout->addWidget(m_keyword);
    indexLayout->addWidget(m_engine->indexWidget());
    m_tabs->addTab(indexPage, tr("&Index"));

    m_page = new HelpBrowser(m_engine, this);
    m_page->setObjectName(QStringLiteral("helpPage"));
    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(m_engine->contentWidget(), &QHelpContentWidget::linkActivated, this,
            [this](const QUrl& link) { m_page->setSource(link); });
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { m_page->setSource(link.url); });
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString&) {
                if (!links.isEmpty())
                    m_page->setSource(links.first().url);
            });
    connect(m_keyword, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_engine->indexWidget()->filterIndices(text); });
    connect(m_keyword, &QLineEdit::returnPressed, m_engine->indexWidget(), &QHelpIndexWidget::activateCurrentItem);

    // Closed from the keyboard as a help viewer is: Esc, Ctrl+W, and the desktop's own Close.
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        if (!closeKeys.contains(key))
            closeKeys.append(key);
    auto* close = new QShortcut(this);
    close->setKeys(closeKeys);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    if (!m_problem.isEmpty())
        m_page->setPlainText(m_problem);

    m_leaving.setInterval(kBuildPollMs * 10);
    connect(&m_leaving, &QTimer::timeout, this, &HelpWindow::leaveOnceBuilt);
}

HelpWindow::~HelpWindow()
{
    // Closed from the window, the viewer waits out the engine's threads hidden (`closeEvent`);
    // only one deleted some other way while they run waits for them here.
    const QDeadlineTimer deadline(kBuildWaitMs);
    while (building() && !deadline.hasExpired())
        QThread::msleep(static_cast<unsigned long>(kBuildPollMs));
}

bool HelpWindow::building() const
{
    return m_engine->contentModel()->isCreatingContents() || m_engine->indexModel()->isCreatingIndex();
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    // The engine builds its contents and keyword index on threads of its own; a viewer freed
    // while they still ran ended in a double free as one of them exited. So a viewer closed
    // then hides, and goes once they are done, without holding up the window it was opened
    // from.
    if (!building()) {
        m_leaving.stop();
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    hide();
    m_leaving.start();
}

void HelpWindow::leaveOnceBuilt()
{
    if (building())
        return;
    m_leaving.stop();
    deleteLater();
}

void HelpWindow::showContents()
{
    m_leaving.stop();
    m_tabs->setCurrentIndex(0);
    if (m_problem.isEmpty())
        m_page->setSource(QUrl(QStringLiteral("qthelp://%1/doc/index.html").arg(m_namespace)));
    show();
    raise();
    activateWindow();
}

void HelpWindow::showIndex(const QString& keyword)
{
    m_leaving.stop();
    m_tabs->setCurrentIndex(1);
    m_keyword->setText(keyword);
    m_engine->indexWidget()->filterIndices(keyword);
    show();
    raise();
    activateWindow();
    m_keyword->setFocus();
}

} // namespace corvale
