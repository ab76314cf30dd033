#pragma once

#include "ui/base/dialog.h"

namespace kovanta {

class PageView;
class Report;

/// The report on the screen, page by page, as it would be printed.
class Preview : public Dialog
{
public:
    Preview(Context& context, const Report& report, const QString& layoutName);

private:
    PageView* m_pages;
    int m_zoom = 100;
};

} // namespace kovanta
