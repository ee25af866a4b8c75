#pragma once

#include <QColor>
#include <QWidget>

namespace taldoreth {

// A filled rectangle with rounded corners, drawn beneath the search controls.
class RoundedPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RoundedPanel(QWidget *parent = nullptr);

    void setFillColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fillColour;
};

} // namespace taldoreth
