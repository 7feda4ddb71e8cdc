#include "scroll_bar_pictures.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QWidget>

namespace umlenkmagnet {

namespace {

// Scroll bars that come and go, such as a list's, leave their pictures behind; past this
// many the kept pictures are dropped and drawn afresh.
constexpr qsizetype kMostKept = 16;

} // namespace

void ScrollBarPictures::paint(const QStyleOptionSlider& option, const QRect& thumb, QPainter* painter,
                              const QWidget* widget, const std::function<void(QPainter*)>& draw)
{
    // A picture copied through a scaling painter, or blended otherwise than drawn, would differ.
    if (widget == nullptr || painter->transform().type() > QTransform::TxTranslate || painter->opacity() != 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        draw(painter);
        return;
    }
    const Look look{option.rect,
                    thumb,
                    option.state,
                    option.subControls,
                    option.activeSubControls,
                    option.palette.cacheKey(),
                    option.direction,
                    option.orientation,
                    option.sliderValue == option.minimum,
                    option.sliderValue == option.maximum,
                    painter->device()->devicePixelRatio()};
    auto kept = m_kept.find(widget);
    if (kept == m_kept.end() || kept->look != look) {
        if (m_kept.size() >= kMostKept) {
            m_kept.clear();
        }
        QImage picture(option.rect.size() * look.devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(look.devicePixelRatio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        onPicture.translate(-option.rect.topLeft());
        draw(&onPicture);
        onPicture.end();
        kept = m_kept.insert(widget, Kept{look, picture});
    }
    painter->drawImage(option.rect.topLeft(), kept->picture);
}

} // namespace umlenkmagnet
