#pragma once

#include "platform/report/report.h"

#include <QAbstractScrollArea>

namespace kovanta {

/// The pages of a report, one below the other. Only those in sight are painted, so the length does not matter.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // In place of a percentage.
    static constexpr int pageWidth = -1;
    static constexpr int wholePage = -2;

    explicit PageView(int zoom);

    /// Keeps the place that is in sight.
    void setReport(const Report& report);
    void setZoom(int percent);
    /// The page in the upper part of the view.
    int page() const;
    void turnTo(int page);

signals:
    void scrolled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Pixels to a dot.
    double scale() const;
    /// From the top of a page to the top of the next.
    int pitch() const;
    void fitScrollBars();

    std::optional<Report> m_report;
    int m_zoom;
};

} // namespace kovanta
