#include "formlayout.h"

#include "person_data/kanagroup.h"
#include "namelistmodel.h"
#include "roundedpanel.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

namespace taldoreth {
namespace {

constexpr int twipsPerPixel = 15;

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

enum class Face { Mincho, Gothic };

struct TextBoxPlan
{
    const char *name;
    Twips place;
    qreal pointSize;
    Face face = Face::Mincho;
    bool hidden = false;
};

struct LabelPlan
{
    int index;
    const char16_t *caption;
    Twips place;
    // The boxes the caption stands over, left to right; the first is the label's buddy.
    std::initializer_list<const char *> boxes;
    bool hidden = false;
};

const TextBoxPlan textBoxes[] = {
    { "namae", { 480, 240, 4215, 420 }, 14.25 },
    { "betu", { 4800, 240, 2895, 420 }, 12 },
    { "eigo", { 480, 960, 2895, 420 }, 14.25 },
    { "giri", { 3600, 960, 3735, 420 }, 11.25 },
    { "seinen", { 600, 2520, 975, 300 }, 9.75, Face::Gothic },
    { "syu", { 1800, 2520, 2295, 300 }, 9.75 },
    { "syu2", { 4200, 2520, 2295, 345 }, 9.75 },
    { "botunen", { 600, 3240, 975, 300 }, 9.75 },
    { "ketuen", { 1800, 3240, 2175, 300 }, 9.75 },
    { "kankei", { 4080, 3240, 855, 300 }, 9.75 },
    { "kani1", { 600, 3960, 2295, 300 }, 9.75 },
    { "kani2", { 3000, 3960, 2295, 300 }, 9.75 },
    { "kani3", { 5400, 3960, 2295, 300 }, 9.75 },
    { "saku", { 600, 5880, 7095, 420 }, 9.75 },
    { "syutten", { 600, 6600, 3495, 420 }, 9.75 },
    { "gazo", { 4920, 6720, 855, 300 }, 9.75, Face::Mincho, true },
    { "kyounen", { 5520, 3240, 735, 300 }, 9.75, Face::Gothic, true },
};
const TextBoxPlan explanationBox = { "setu", { 600, 4680, 7095, 780 }, 9.75 };
const TextBoxPlan searchBox = { "kensaku", { 11040, 5640, 1455, 375 }, 9.75, Face::Gothic };

const LabelPlan labels[] = {
    { 0, u"名　前", { 1200, 0, 1455, 375 }, { "namae" } },
    { 12, u"別　名", { 5520, 0, 1455, 375 }, { "betu" } },
    { 1, u"ラテン・英語", { 1200, 720, 1695, 375 }, { "eigo" } },
    { 2, u"ギリシア語", { 4320, 720, 1455, 375 }, { "giri" } },
    { 4, u"生　年", { 360, 2280, 1455, 375 }, { "seinen" } },
    { 5, u"出身地", { 2160, 2280, 1575, 375 }, { "syu", "syu2" } },
    { 7, u"没　年", { 360, 3000, 1455, 375 }, { "botunen" } },
    { 10, u"血　縁", { 2160, 3000, 1455, 375 }, { "ketuen" } },
    { 11, u"関係", { 3840, 3000, 1335, 375 }, { "kankei" } },
    { 13, u"官　職", { 1080, 3720, 1455, 375 }, { "kani1", "kani2", "kani3" } },
    { 14, u"説　明", { 3240, 4440, 1455, 375 }, { "setu" } },
    { 15, u"著作・作品", { 3480, 5640, 1455, 375 }, { "saku" } },
    { 17, u"出　典", { 1440, 6360, 1815, 375 }, { "syutten" } },
    { 16, u"享　年", { 5160, 3000, 1455, 375 }, { "kyounen" }, true },
};

const Twips kanaButtonPlaces[] = {
    { 10800, 3120, 615, 615 }, { 11400, 3120, 615, 615 }, { 12000, 3120, 615, 615 },
    { 10800, 3720, 615, 615 }, { 11400, 3720, 615, 615 },
};

// The faces were drawn for Windows; these stand in for them where they are not installed.
void installFaceSubstitutes()
{
    QFont::insertSubstitutions(minchoFace, minchoSubstitutes());
    QFont::insertSubstitutions(gothicFace, gothicSubstitutes());
}

// The layout gives sizes in points at Windows' 96 dots per inch. Fonts are sized in pixels, as
// every place is: at macOS's 72 logical dots per inch the same points would draw a quarter
// smaller inside the fixed boxes.
int pixelsAt96Dpi(qreal points)
{
    return qRound(points * 96 / 72);
}

QRect toPixels(Twips place)
{
    return twipsToPixels(place.left, place.top, place.width, place.height);
}

QFont boldFont(Face face, qreal pointSize)
{
    QFont font(face == Face::Mincho ? minchoFace : gothicFace);
    font.setPixelSize(pixelsAt96Dpi(pointSize));
    font.setBold(true);
    return font;
}

template<typename Widget>
Widget *place(QWidget *client, const char *name, Twips where)
{
    auto *widget = new Widget(client);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(toPixels(where));
    return widget;
}

// Every colour a box or list paints with, dark text on its light base: a dark system theme
// would otherwise bring its light text onto the box.
void colourLightBox(QWidget *widget, const QColor &base)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::Button, base);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    widget->setPalette(palette);
}

void styleRecordBox(QWidget *box, const TextBoxPlan &plan)
{
    box->setFont(boldFont(plan.face, plan.pointSize));
    colourLightBox(box, QColor(224, 224, 224));
    box->setVisible(!plan.hidden);
}

QLabel *addLabel(QWidget *client, const QString &name, const QString &caption, Twips where,
                 const QFont &font)
{
    auto *label = place<QLabel>(client, "", where);
    label->setObjectName(name);
    label->setText(caption);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    // White on the backdrop, which shows through.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    label->setAutoFillBackground(false);
    label->setPalette(palette);
    return label;
}

QPushButton *addButton(QWidget *client, const QString &name, const QString &caption, Twips where,
                       const QFont &font, const QColor &face)
{
    auto *button = place<QPushButton>(client, "", where);
    button->setObjectName(name);
    button->setText(caption);
    button->setFont(font);
    // A style sheet is the one way every style paints the whole face in the colour.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                         " border: 1px solid #606060; }"
                                         "QPushButton:pressed { border: 2px inset #404040; }")
                                  .arg(face.name()));
    return button;
}

QListView *addList(QWidget *client, const char *name, const QString &accessibleName, Twips where,
                   const QColor &background)
{
    auto *list = place<QListView>(client, name, where);
    list->setAccessibleName(accessibleName);
    list->setModel(new NameListModel(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Uniform rows let a list of a hundred thousand names lay itself out at once.
    list->setUniformItemSizes(true);
    list->setFont(boldFont(Face::Gothic, 9));
    colourLightBox(list, background);
    return list;
}

QWidget *child(QWidget *client, const char *name)
{
    return client->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// A screen reader names a box by its caption: the label is the first box's buddy, and the
// boxes after it under the same caption are numbered ("官職 2").
void nameBoxesAfter(QLabel *label, std::initializer_list<const char *> boxNames)
{
    const QString caption = label->text().remove(u'\u3000');
    int number = 0;
    for (const char *name : boxNames) {
        QWidget *box = child(label->parentWidget(), name);
        if (++number == 1)
            label->setBuddy(box);
        else
            box->setAccessibleName(caption + u' ' + QString::number(number));
    }
}

// Tab follows the reading order: the record boxes from the top, then the lists, the kana
// buttons and the search.
void setReadingTabOrder(QWidget *client)
{
    static const char *const order[] = {
        "namae", "betu", "eigo", "giri", "seinen", "syu", "syu2", "botunen", "ketuen",
        "kankei", "kani1", "kani2", "kani3", "setu", "saku", "syutten", "List1", "List2",
    };
    QWidget *previous = nullptr;
    auto follow = [&previous](QWidget *next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (const char *name : order)
        follow(child(client, name));
    for (const KanaGroup &group : kanaGroups())
        follow(client->findChild<QWidget *>(group.buttonName, Qt::FindDirectChildrenOnly));
    follow(child(client, searchBox.name));
    follow(child(client, "Command12"));
}

} // namespace

QStringList minchoSubstitutes()
{
    // The same face under its English name, as Windows outside Japan names it; then the
    // Western face for Latin and Greek (the Japanese faces draw Greek letters at full width);
    // then the Japanese faces of Windows, macOS and Linux. The IPA faces share the compact line
    // height of the faces they stand in for.
    return { QStringLiteral("MS PMincho"),      QStringLiteral("DejaVu Serif"),
             QStringLiteral("Yu Mincho"),       QStringLiteral("Hiragino Mincho ProN"),
             QStringLiteral("IPAPMincho"),      QStringLiteral("Noto Serif CJK JP") };
}

QStringList gothicSubstitutes()
{
    return { QStringLiteral("MS PGothic"),   QStringLiteral("DejaVu Sans"),
             QStringLiteral("Yu Gothic"),    QStringLiteral("Meiryo"),
             QStringLiteral("Hiragino Sans"), QStringLiteral("IPAPGothic"),
             QStringLiteral("Noto Sans CJK JP") };
}

QRect twipsToPixels(int left, int top, int width, int height)
{
    return QRect(left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
                 height / twipsPerPixel);
}

FormControls buildControls(QWidget *client)
{
    installFaceSubstitutes();
    FormControls controls;
    for (const TextBoxPlan &plan : textBoxes) {
        auto *box = place<QLineEdit>(client, plan.name, plan.place);
        styleRecordBox(box, plan);
        if (const std::optional<Field> field = fieldNamed(box->objectName()))
            controls.lineBoxes[std::size_t(*field)] = box;
        else
            controls.kyounen = box;
    }
    controls.setu = place<QPlainTextEdit>(client, explanationBox.name, explanationBox.place);
    controls.setu->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on through the window, as in every other box.
    controls.setu->setTabChangesFocus(true);
    styleRecordBox(controls.setu, explanationBox);

    const QFont labelFont = boldFont(Face::Mincho, 11.25);
    for (const LabelPlan &plan : labels) {
        QLabel *label = addLabel(client, QStringLiteral("label1_%1").arg(plan.index),
                                 QString::fromUtf16(plan.caption), plan.place, labelFont);
        label->setVisible(!plan.hidden);
        nameBoxesAfter(label, plan.boxes);
    }

    controls.list1 = addList(client, "List1", QStringLiteral("名前一覧"),
                             { 7920, 360, 2535, 6540 }, QColor(255, 239, 192));
    controls.list2 = addList(client, "List2", QStringLiteral("検索結果"),
                             { 7920, 360, 2535, 4380 }, QColor(255, 224, 192));
    controls.list2->hide();
    controls.list1Names = qobject_cast<NameListModel *>(controls.list1->model());
    controls.list2Names = qobject_cast<NameListModel *>(controls.list2->model());

    controls.image1 = place<QLabel>(client, "Image1", { 10680, 360, 2055, 2055 });
    controls.image1->setScaledContents(true);

    const QFont kanaFont = boldFont(Face::Gothic, 11.25);
    const auto &groups = kanaGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        controls.kanaButtons[i] = addButton(client, groups[i].buttonName, groups[i].caption,
                                            kanaButtonPlaces[i], kanaFont, QColor(223, 223, 192));

    // Created before the search controls, so that it lies beneath them.
    auto *panel = place<RoundedPanel>(client, "Shape1", { 10920, 4920, 1695, 1575 });
    panel->setFillColour(QColor(64, 64, 64));

    controls.command12 = addButton(client, QStringLiteral("Command12"), QStringLiteral("検索"),
                                   { 11400, 5040, 735, 495 }, boldFont(Face::Mincho, 12),
                                   QColor(255, 255, 192));
    controls.kensaku = place<QLineEdit>(client, searchBox.name, searchBox.place);
    controls.kensaku->setFont(boldFont(searchBox.face, searchBox.pointSize));
    colourLightBox(controls.kensaku, Qt::white);
    controls.lblken = addLabel(client, QStringLiteral("lblken"), QStringLiteral("名前を入力"),
                               { 11040, 6120, 1455, 375 }, boldFont(Face::Gothic, 9));
    controls.lblken->setBuddy(controls.kensaku);

    setReadingTabOrder(client);
    return controls;
}

} // namespace taldoreth
