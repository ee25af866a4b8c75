#pragma once

#include "person_data/personrecord.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace taldoreth {

class NameListModel;

// The two faces of the window, asked for by their Japanese names; where they are missing the
// nearest installed faces that show Japanese stand in.
inline const QString minchoFace = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString gothicFace = QStringLiteral("ＭＳ Ｐゴシック");

// The faces that stand in for each, in order of preference; they apply only where the face
// itself is not installed.
QStringList minchoSubstitutes();
QStringList gothicSubstitutes();

// The client area in pixels: 12945 × 7680 twips at 15 twips to a pixel.
inline constexpr int clientWidth = 863;
inline constexpr int clientHeight = 512;

// Places and sizes are kept in twips (1/1440 inch) as the layout was drawn; 15 make a pixel.
QRect twipsToPixels(int left, int top, int width, int height);

// The controls that the window's handlers use, as buildControls made them.
struct FormControls
{
    // The box of each field, by field; the explanation's entry is null, since its box has
    // several lines and stands in `setu`.
    std::array<QLineEdit *, fieldCount> lineBoxes {};
    QPlainTextEdit *setu = nullptr;
    QLineEdit *kyounen = nullptr; // hidden, never filled
    QListView *list1 = nullptr;
    QListView *list2 = nullptr;
    NameListModel *list1Names = nullptr;
    NameListModel *list2Names = nullptr;
    QLabel *image1 = nullptr;
    std::array<QPushButton *, 5> kanaButtons {}; // in the order of kanaGroups()
    QPushButton *command12 = nullptr;
    QLineEdit *kensaku = nullptr;
    QLabel *lblken = nullptr;
};

// Creates every control of the record area, the lists and the right-hand column as children of
// the client area, each named by its control name.
FormControls buildControls(QWidget *client);

} // namespace taldoreth
