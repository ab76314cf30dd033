#pragma once

#include "ui/form/builder.h"

namespace kovanta {

/// `txt_psc_mesto`: a post code and a town, each completed from the other when it is changed.
class PostCodeAndTown : public Compound<PostCodeAndTown>
{
public:
    /// Both are members of a bound record. The firm's settings are read when a box is left.
    PostCodeAndTown(Window& window, QString& postCode, QString& town, const DodRow& firm);

    /// A changed town looks nothing up.
    PostCodeAndTown& townIsFreeText() { return set(m_completesFromTown, false); }
    Editor& townBox() { return m_townBox; }

private:
    Item content() override { return Line{m_postCodeBox, m_townBox}; }
    void completeTown();
    void completePostCode();

    QString& m_postCode;
    QString& m_town;
    const DodRow& m_firm;
    Editor& m_postCodeBox;
    Editor& m_townBox;
    bool m_completesFromTown = true;
};

/// `txt_stat`: a country entered by its mark ("ozn") and shown with its name ("popis"). It keeps the country's id in
/// the given variable.
class CountryBox : public Compound<CountryBox>
{
public:
    CountryBox(Window& window, Id& country);

private:
    Item content() override;
    const StatyRow& country();
    bool lookUp(Value& mark);

    Id& m_id;
    Id m_knownId = 0;
    StatyRow m_known;
    StatyRow m_offered;
};

} // namespace kovanta
