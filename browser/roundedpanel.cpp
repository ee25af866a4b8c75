#include "roundedpanel.h"

#include <QPainter>

namespace taldoreth {

RoundedPanel::RoundedPanel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedPanel::setFillColour(const QColor &colour)
{
    m_fillColour = colour;
    update();
}

void RoundedPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fillColour);
    const qreal radius = qMin(width(), height()) / 8.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

} // namespace taldoreth
