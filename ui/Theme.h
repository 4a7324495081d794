#pragma once

#include "analytics/Tone.h"
#include "ui/Rect.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QPaintDevice;
class QPainter;

namespace kinvarlet {

// The five fonts every panel paints with (face "Meiryo UI", falling back to Noto Sans CJK JP).
struct Fonts {
    QFont FontSmall;  // 12 px regular: chart labels, legends, notes, card captions
    QFont FontNormal; // 14 px regular: controls, sidebar items, lists, button captions
    QFont FontBold;   // 14 px bold: sidebar title, card and section titles, active graph tab
    QFont FontHeader; // 16 px bold: section headers
    QFont FontLarge;  // 20 px bold: the large figures of the summary cards
};

// Created in the order FontSmall, FontNormal, FontBold, FontHeader, FontLarge.
Fonts CreateFonts();

// The font in the program's face ("Meiryo UI" and its fallbacks), keeping its size and weight: for
// the texts the toolkit sets itself, such as message boxes and tooltips.
QFont ProgramFace(QFont font);

// Every colour the program paints, one entry for each use: two entries that happen to share a
// value each keep their own, so that changing one never changes the other. An entry names another
// only where it is that colour by design (the icon's tile is the sidebar's ground). The panels,
// the sidebar, the buttons and the icon take their colours from here.
namespace Theme {
inline const QColor Background{244, 244, 244};    // panel background (BackgroundBrush)
inline const QColor CardFill{255, 255, 255};      // card interior
inline const QColor CardBorder{204, 204, 204};    // card border and thin rules
inline const QColor TextPrimary{51, 51, 51};      // titles, values
inline const QColor TextSecondary{102, 102, 102}; // field labels, card captions
inline const QColor TextMuted{136, 136, 136};     // notes, legends, axis labels
inline const QColor Rule{187, 187, 187};          // section-title underline
inline const QColor ChartBackground{249, 249, 249};
inline const QColor ChartGrid{238, 238, 238};
inline const QColor Rise{42, 122, 42};
inline const QColor Fall{170, 0, 0}; // also destructive actions
inline const QColor ButtonFace{240, 240, 240};
inline const QColor ButtonFacePressed{224, 224, 224};
// The classic sunken edge of the chart and list windows: two dark lines above and on the left,
// two light ones below and on the right.
inline const QColor EdgeOuterDark{160, 160, 160};
inline const QColor EdgeInnerDark{105, 105, 105};
inline const QColor EdgeOuterLight{255, 255, 255};
inline const QColor EdgeInnerLight{227, 227, 227};
// The 1-px border of the memo field, as the toolkit's own frame of a text box draws it.
inline const QColor FieldBorder{184, 184, 184};

// The primary button: a dark face, a darker grey while held, a white caption.
inline const QColor PrimaryButtonFill{85, 85, 85};
inline const QColor PrimaryButtonFillPressed{51, 51, 51};
inline const QColor PrimaryButtonText{255, 255, 255};

// The line through the snapshots and their dots in both asset charts, and the month boundaries.
inline const QColor ChartLine{153, 153, 153};
inline const QColor SnapshotDot{68, 68, 68};
inline const QColor MonthBoundary{210, 210, 210};

// The monthly bars and their legend swatches.
inline const QColor BarIncrease{106, 170, 106};
inline const QColor BarDecrease{192, 96, 96};
inline const QColor BarIncome{74, 122, 181};
inline const QColor BarSpending{181, 138, 74};

// The sidebar: a dark grey ground, the row under the pointer or selected a step lighter.
inline const QColor SidebarBackground{51, 51, 51};
inline const QColor SidebarSeparator{85, 85, 85};
inline const QColor SidebarRowFill{68, 68, 68};
inline const QColor SidebarSelectionBar{170, 170, 170};
inline const QColor SidebarActiveText{255, 255, 255};
inline const QColor SidebarInactiveText{187, 187, 187};

// The program's icon: a tile in the sidebar's ground, light bars, a rising line and a white dot.
inline const QColor& IconTile = SidebarBackground;
inline const QColor IconBars{187, 187, 187};
inline const QColor IconRise{92, 190, 92};
inline const QColor IconDot{255, 255, 255};
} // namespace Theme

// The colour of a tone: the text colours for Primary and Secondary, Theme::Rise and Theme::Fall.
const QColor& ToneColor(Tone tone);

// Rect has exclusive right and bottom edges; QRect's right() and bottom() are inclusive.
inline QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// A rectangle with corners rounded by an ellipse of ellipseWidth x ellipseHeight over the whole of
// rect, filled with fill and, when border is valid, outlined by a 1-px border inside its edges.
// Drawn without antialiasing, the same at all four corners.
void DrawRoundRect(QPainter& painter, const Rect& rect, int ellipseWidth, int ellipseHeight, const QColor& fill,
                   const QColor& border);

// A white card with a 1-px grey border and 6 x 6 rounded corners over the rectangle.
void DrawCard(QPainter& painter, const Rect& rect);

// A section title in FontHeader with its 2-px underline 30 px below the top edge. Only the left,
// top and right edges of the rectangle are used.
void DrawSectionHeader(QPainter& painter, const Rect& rect, const QString& text, const Fonts& fonts);

// The text as a single line of the given width shows it: whole, or cut at its end with an
// ellipsis so that it ends inside the width. device: the one painted on (null: the screen).
QString ElideToWidth(const QString& text, const QFont& font, int width,
                     const QPaintDevice* device = nullptr);

// The font a caption or label in a box of fixed width is painted with: font itself when the text
// fits the width, else the same face and size condensed just enough to fit (down to 85 % of its
// width), as the narrow kana of the program's first-choice face would; font again when even that
// is too wide. device: the one painted on (null: the screen).
QFont FontToFit(const QFont& font, const QString& text, int width, const QPaintDevice* device = nullptr);

// Single-line text in the rectangle, clipped to it, never wrapped. align: Qt::Alignment flags
// (Qt::AlignLeft | Qt::AlignVCenter and so on; without a vertical flag the text sits at the top).
// elide: cut with an ellipsis at the end when too long.
void DrawTextLine(QPainter& painter, const Rect& rect, const QString& text, const QFont& font,
                  const QColor& color, int align, bool elide = false);

// A label centred in rect as DrawTextLine centres it, moved sideways just enough that the text lies
// whole between left and right (exclusive), where the box alone would let an edge cut it. The
// rectangle it is drawn in, that of DrawTextLine when nothing had to move.
Rect LabelRectWithin(const Rect& rect, const QString& text, const QFont& font, int left, int right,
                     const QPaintDevice* device = nullptr);

// The classic sunken 2-px client edge just inside rect: dark above and on the left, light below
// and on the right; whole at every scale factor of 1 or more.
void DrawSunkenEdge(QPainter& painter, const QRect& rect);

// Gives frame the sunken client edge: a 2-px frame, painted by DrawSunkenEdge over whatever the
// style draws there.
void SetSunkenClientEdge(QFrame& frame);

// Gives a multi-line text field the 1-px border of a text box, painted as filled lines so that it
// stays whole at every scale factor; while the field shows the keyboard focus (KeyboardCues.h) the
// border takes the colour of the selection, as a focused text box's does.
void SetFieldBorder(QFrame& field);

// The keyboard focus on a control the program paints itself: a dotted 1-px rectangle in color,
// inset inside rect, drawn only while the control has the focus.
void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& color, int inset = 3);

} // namespace kinvarlet
