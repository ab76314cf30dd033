#pragma once

#include "platform/report/layout/layout.h"
#include "ui/base/dialog.h"

#include <QTimer>

class QPlainTextEdit;

namespace kovanta {

class PageView;

/// The report designer: the two texts of a layout beside a preview that follows them, filled with stand-ins.
class Designer : public Dialog
{
public:
    /// `path` has no extension. Throws when the layout cannot be read.
    Designer(Context& context, const QString& path);

protected:
    void escape() override;

private:
    QPlainTextEdit* editorOf(const QString& name, const QString& text);
    LayoutSource edited() const;
    void showPreview();
    void save();

    QString m_path;
    QPlainTextEdit* m_bands;
    QPlainTextEdit* m_page;
    PageView* m_pages;
    LayoutSource m_stored;
    QString m_problem;
    QString m_position;
    QTimer m_typingPause;
};

} // namespace kovanta
