#pragma once

#include "support/office.h"

namespace kovanta {

/// An office after ten years of work, the last of which is the year of the tests' working date. It is made on the
/// engine that the run is for; open it with `Workstation station(office)`.
class GeneratedOffice : public Office
{
public:
    static constexpr int firstYear = 2015;
    static constexpr int lastYear = 2024;

    /// At 100 % it has 250,000 orders, 20,000 partners, 150,000 issued and 200,000 received invoices.
    explicit GeneratedOffice(int percent);
};

// Each is generated once and shared by all comparisons of the run.
const GeneratedOffice& bigOffice();
/// A hundredth of the big one.
const GeneratedOffice& smallOffice();

} // namespace kovanta
