#pragma once

#include "platform/values/value.h"

#include <QString>

#include <functional>

// What another window opens an orders' window with: `workspace().open(OrderCard{.order = id, .number = shown})`.
namespace kovanta {

class Objednavka;

/// The card of one order: a blank new one, a copy of `order`, or the stored `order`.
struct OrderCard
{
    Id order = 0; ///< the order to edit, or the one to copy; 0 for a blank new order
    bool copy = false;
    QString number; ///< the stored order's number as the list shows it, which the caption names

    bool isNew() const { return order == 0 || copy; }
    Id record() const { return isNew() ? 0 : order; }
    /// New orders share a caption; one window of it is one order, blank or copied from one.
    bool operator==(const OrderCard& other) const { return order == other.order; }
};

/// The card of one attachment: the stored `attachment`, or a new one of `owner`.
struct AttachmentCard
{
    Id attachment = 0;
    Id owner = 0;
    int type = 0;
    QString label; ///< a stored attachment's description and date, which the caption names
    /// A new order not stored yet, which a new attachment is for; `onSaved` then hands it the stored attachment.
    const Objednavka* unsavedOwner = nullptr;
    std::function<void(Id)> onSaved;

    Id record() const { return attachment; }
    bool operator==(const AttachmentCard& other) const
    {
        return attachment == other.attachment && owner == other.owner && type == other.type
               && unsavedOwner == other.unsavedOwner;
    }
};

/// The orders' overviews.
struct OrderReports
{
    bool operator==(const OrderReports&) const = default;
};

} // namespace kovanta
