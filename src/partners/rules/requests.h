#pragma once

#include "platform/values/value.h"

#include <functional>

// What another window opens a partners' window with: `workspace().open(PartnerCard{id, number})`.
namespace kovanta {

/// The partner list; with `onPick`, in pick mode, handing the partner chosen by Ctrl+Enter to it.
struct PartnerList
{
    Id current = 0; ///< the partner to start on
    std::function<void(Id)> onPick;

    /// A pick list is one list whatever box it picks for; the caller closes one left open for another box.
    bool operator==(const PartnerList& other) const { return current == other.current; }
};

/// The card of one stored partner, captioned by its number.
struct PartnerCard
{
    Id partner = 0;
    qint64 number = 0;

    Id record() const { return partner; }
    bool operator==(const PartnerCard&) const = default;
};

/// The partners' reports.
struct PartnerReports
{
    bool operator==(const PartnerReports&) const = default;
};

/// The card of one bank account of the own firms.
struct AccountCard
{
    Id account = 0;

    Id record() const { return account; }
    bool operator==(const AccountCard&) const = default;
};

} // namespace kovanta
