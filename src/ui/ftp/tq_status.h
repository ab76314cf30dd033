#pragma once

#include <QLabel>

namespace kovanta {

/// A status bar of one to three read-only sections, with an icon before the first and a corner grip.
class TqStatus : public QWidget
{
public:
    explicit TqStatus(int xx_pocet_oddilu = 3);

    void setPicture(const QIcon& xx_obrazek);
    /// Sections count from 1; one that the bar does not have is passed over.
    void zapis(int section, const QString& text);

private:
    QLabel* m_picture;
    QList<QLabel*> m_sections;
};

} // namespace kovanta
