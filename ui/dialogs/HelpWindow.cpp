#include "dialogs/HelpWindow.h"

#include "dialogs/RulesPage.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help page's browser; the rules page, made by the game, is one of its pages.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::HtmlResource && name.fileName() == RulesPageAddress)
            return RulesPageHtml();
        return QTextBrowser::loadResource(type, name);
    }
};

} // namespace

THelpWindow::THelpWindow(QWidget* table) : QWidget(table, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Quorvane — Aide"));
    browser_ = new THelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    // Links inside the page are followed here; a link to the web opens the desktop's browser.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 640);
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

bool THelpWindow::ShowPage(const QString& path) {
    if (!QFileInfo(path).isReadable()) return false;
    browser_->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
    return true;
}

QString THelpWindow::Page() const {
    return browser_->source().toLocalFile();
}
