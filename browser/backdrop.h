#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace taldoreth {

// The client area: the background colour, and over it the background picture at its own size
// from the top-left corner, never scaled. The colour shows only where the picture ends.
class Backdrop : public QWidget
{
    Q_OBJECT

public:
    explicit Backdrop(QWidget *parent = nullptr);

    // The colour as a number in the layout 0x00BBGGRR, red in the lowest byte.
    int colourNumber() const { return m_colourNumber; }
    void setColourNumber(int colourNumber);
    QColor colour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    int m_colourNumber = 0;
};

} // namespace taldoreth
