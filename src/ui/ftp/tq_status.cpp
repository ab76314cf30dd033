/*
 * A status bar made of an optional picture, one to three text sections and a size grip. Sections
 * are numbered from 1, and the first takes the spare width.
 */
#include "ui/ftp/tq_status.h"

#include <QBoxLayout>
#include <QIcon>
#include <QSizeGrip>

namespace kovanta {

TqStatus::TqStatus(int xx_pocet_oddilu) : m_picture(new QLabel)
{
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins({});
    line->addWidget(m_picture);
    m_picture->hide();

    // The count is forced into range: 0 gives one section, 5 gives three.
    for (int number = 1; number <= std::clamp(xx_pocet_oddilu, 1, 3); ++number) {
        auto* section = new QLabel;
        section->setObjectName("oddil" + QString::number(number));
        section->setTextFormat(Qt::PlainText);
        section->setFrameStyle(QFrame::StyledPanel);
        // A long text must not widen the window.
        if (number == 1)
            section->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        else
            section->setFixedWidth(100);
        line->addWidget(section, number == 1);
        m_sections.append(section);
    }
    line->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom);
}

void TqStatus::setPicture(const QIcon& xx_obrazek)
{
    m_picture->setPixmap(xx_obrazek.pixmap(16));
    // A null icon hides the picture, so it leaves no gap.
    m_picture->setVisible(!xx_obrazek.isNull());
}

void TqStatus::zapis(int section, const QString& text)
{
    // For a number without a section `value` returns null, and the text is ignored.
    if (QLabel* label = m_sections.value(section - 1))
        label->setText(text.trimmed());
}

} // namespace kovanta
