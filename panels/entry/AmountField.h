#pragma once

#include <QLineEdit>

namespace kinvarlet {

// The amount field: right-aligned, and typing or an input method puts in digits only (full-width
// digits arrive as ASCII ones). Text pasted in is taken as it is; the amount rule decides about it
// when the form is sent.
class AmountField : public QLineEdit {
public:
    explicit AmountField(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace kinvarlet
