/*
 * Shows the guide, read from the program's built-in resources, in a non-modal dialog. The
 * constructor sets colours and font on the dialog, then fills one text view with the guide's
 * Markdown.
 */
#include "app/HelpWindow.h"

#include "ui/Theme.h"

#include <QFile>
#include <QPalette>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kinvarlet {

namespace {

constexpr QSize HelpWindowSize{720, 640};
constexpr int HelpTextMargin = 16;

} // namespace

QString HelpMarkdown() {
    QFile file(QStringLiteral(":/help/help.md"));
    // A resource that cannot be opened gives an empty string, and the window then appears without
    // text.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

HelpWindow::HelpWindow(const Fonts& fonts, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kinvarlet ヘルプ"));
    setModal(false);
    resize(HelpWindowSize);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Theme::Background);
    colours.setColor(QPalette::Base, Theme::CardFill);
    colours.setColor(QPalette::Text, Theme::TextPrimary);
    colours.setColor(QPalette::WindowText, Theme::TextPrimary);
    setPalette(colours);
    setFont(fonts.FontNormal);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("helpText"));
    text_->setAccessibleName(QStringLiteral("ヘルプ"));
    // A clicked link must not make the browser load its target in place of the guide.
    text_->setOpenLinks(false);
    // A keyboard user moves a caret through the text and selects from it, as with the mouse.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->document()->setDocumentMargin(HelpTextMargin);
    text_->setMarkdown(HelpMarkdown());

    auto* layout = new QVBoxLayout(this);
    // The view reaches the window's edges, scroll bar included; the document's own margin keeps
    // the text off them.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
}

} // namespace kinvarlet
