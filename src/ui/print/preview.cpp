/*
 * Puts a PageView above a line of controls and keeps no page number of its own. The buttons ask
 * the view where it stands and turn it from there, while the view's scrolled signal refreshes the
 * dialog, so the page text follows the scroll bar as well as the buttons.
 */
#include "ui/print/preview.h"

#include "ui/print/page_view.h"

namespace kovanta {

Preview::Preview(Context& context, const Report& report, const QString& layoutName)
    : Dialog(context, "nahled_sestavy", "Náhled tiskové sestavy - " + layoutName)
{
    // m_zoom already has its initial 100 here, so the view and the choice of zooms start out
    // equal.
    m_pages = new PageView(m_zoom);
    m_pages->setReport(report);
    connect(m_pages, &PageView::scrolled, this, [this] { refresh(); });

    const int last = report.pageCount();
    // The target is a function, so that the previous and next pages are reckoned at the click and
    // not when the button is built.
    const auto turn = [this](const QString& iconName, const QString& hint, const QString& key,
                             std::function<int()> page) -> Button& {
        return button({}, iconName, [this, page] { m_pages->turnTo(page()); })
            .hint(hint + " (" + key + ")")
            .key(key)
            .notInTabOrder();
    };
    const Options zooms{{"Celá strana", PageView::wholePage},
                        {"Šířka strany", PageView::pageWidth},
                        {"50 %", 50},
                        {"75 %", 75},
                        {"100 %", 100},
                        {"150 %", 150},
                        {"200 %", 200}};
    setContent(Column{
        tall(wide(m_pages)),
        Line{turn("go-first", "První strana", "Home", [] { return 1; }),
             turn("go-previous", "Předchozí strana", "Ctrl+PgUp", [this] { return m_pages->page() - 1; }),
             text([this, last] { return QString("Strana %1 z %2").arg(m_pages->page()).arg(last); }).named("strana"),
             turn("go-next", "Další strana", "Ctrl+PgDown", [this] { return m_pages->page() + 1; }),
             turn("go-last", "Poslední strana", "End", [last] { return last; }), Stretch(),
             choice(m_zoom, zooms).named("meritko").chars(14).label("Měřítko:").onChange([this] {
                 m_pages->setZoom(m_zoom);
             }),
             button("Konec", "window-close", [this] { accept(); })},
    });
    setPreferredSize(QWIDGETSIZE_MAX / 2, QWIDGETSIZE_MAX / 2);
    // With the focus on the pages, the arrow keys scroll at once.
    m_pages->setFocus();
}

} // namespace kovanta
