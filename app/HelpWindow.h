#pragma once

#include <QDialog>

class QTextBrowser;

namespace kinvarlet {

struct Fonts;

// The program's help: the Japanese guide shipped with it (how to record, how the spending is
// estimated, the keys, where the data and the safety copies are, how to restore; the version and
// the licence at its end), in a window of its own beside the main one. Escape closes it.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    HelpWindow(const Fonts& fonts, QWidget* owner);

    QTextBrowser* Text() const { return text_; }

private:
    QTextBrowser* text_ = nullptr;
};

// The guide's Markdown as shipped (the same file is installed with the documentation).
QString HelpMarkdown();

} // namespace kinvarlet
