// The help page, shown in a window of the game itself: no browser is needed.
#pragma once

#include <QWidget>

class QTextBrowser;

// The help page's file in the data folder, in the language spoken: each translation names its own
// ("Quorvane.html", the French one, is the game's own).
QString HelpPageFile();

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    // A window over `table`, closed with it.
    explicit THelpWindow(QWidget* table);

    // Shows the page `path` (an HTML file), brought to the front; false when it cannot be read.
    bool ShowPage(const QString& path);
    // The page shown.
    QString Page() const;

private:
    QTextBrowser* browser_;
};
