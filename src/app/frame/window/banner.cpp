/*
 * Builds a framed strip with the icon and the name centred between two stretches. The picture is
 * the application's icon at the time of the call, so an icon set later does not reach a banner
 * already built.
 */
#include "app/frame/window/banner.h"

#include "app/core/version.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>

namespace kovanta {

QWidget* programBanner()
{
    auto* picture = new QLabel;
    picture->setPixmap(QApplication::windowIcon().pixmap(48));
    auto* name = new QLabel(programName);
    name->setStyleSheet("font-size: 28px; font-weight: bold; color: palette(highlight)");

    auto* banner = new QFrame;
    banner->setFrameShape(QFrame::StyledPanel);
    banner->setBackgroundRole(QPalette::Base);
    banner->setAutoFillBackground(true);
    banner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(banner);
    line->setContentsMargins(24, 14, 24, 14);
    line->setSpacing(12);
    line->addStretch();
    // The layout makes the banner the parent of both labels. The banner itself has no parent yet,
    // so the caller has to place it in one.
    line->addWidget(picture);
    line->addWidget(name);
    line->addStretch();
    return banner;
}

} // namespace kovanta
