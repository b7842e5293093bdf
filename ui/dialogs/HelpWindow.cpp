#include "dialogs/HelpWindow.h"

#include "dialogs/RulesPage.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeySequence>
#include <QPalette>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help page's ground and words, as its own style gives them, and its links' dark blue.
const QColor PageGround(0xfb, 0xf8, 0xef);
const QColor PageText(0x1c, 0x1c, 0x1c);
const QColor PageLink(0x1a, 0x4f, 0x9c);
constexpr int PageMargin = 16;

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

QString HelpPageFile() {
    return QObject::tr("Quorvane.html");
}

THelpWindow::THelpWindow(QWidget* table) : QWidget(table, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QObject::tr("Quorvane — Aide"));
    browser_ = new THelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    // Both pages are dark words on the help page's light ground, whatever the desktop's colours:
    // the rules page does not colour itself, and a dark desktop would show it light on dark.
    QPalette page = browser_->palette();
    page.setColor(QPalette::Base, PageGround);
    page.setColor(QPalette::Text, PageText);
    page.setColor(QPalette::Link, PageLink);
    page.setColor(QPalette::LinkVisited, PageLink);
    browser_->setPalette(page);
    browser_->document()->setDocumentMargin(PageMargin);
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
