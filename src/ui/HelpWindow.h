#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QTextBrowser;

namespace corvale {

// The help viewer: a compiled Qt help file (.qch) with its contents and keyword index beside the
// page. A file that cannot be opened is reported in the window itself.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Sets up the help engine for the file. Returns nullptr and fills `error` when no viewer can
    // be made at all (its collection cannot be created); a missing or broken file still gives a
    // window, which says what is wrong.
    static HelpWindow* create(const QString& helpFile, QString* error);
    ~HelpWindow() override;

    void showContents();
    void showIndex(const QString& keyword);

    QString problem() const { return m_problem; }
    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* keywordBox() const { return m_keyword; }
    QTextBrowser* page() const { return m_page; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    HelpWindow(QHelpEngine* engine, const QString& helpFile, const QString& problem);
    // The engine's threads are still building its contents or keyword index.
    bool building() const;
    void leaveOnceBuilt();

    QHelpEngine* m_engine;
    QString m_namespace;
    QString m_problem;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_keyword = nullptr;
    QTextBrowser* m_page = nullptr;
    QTimer m_leaving; // closed while the engine builds: goes once it is done
};

} // namespace corvale
