#include "app/frame/launcher_table.h"
#include "driver/window_test.h"
#include "support/sample_data.h"
#include "ui/base/access_keys.h"

#include <QPushButton>

namespace kovanta {
namespace {

QStringList shown(const std::vector<AccessKey>& keys)
{
    QStringList captions;
    for (const AccessKey& key : keys)
        captions.append(key.caption + u'=' + (key.key.isNull() ? QChar(u'-') : key.key));
    return captions;
}

TEST(AccessKeys, EachButtonGetsALetterOfItsOwnAndTheCaptionShowsItWhereItCan)
{
    struct Case
    {
        QStringList captions;
        QStringList hints;
        QStringList expected;
    };
    const Case cases[] = {
        // Word beginnings first; the menu's K, N, S and P are never given.
        {{" Nový", " Oprava", " Storno", " Tisk", " Konec"},
         {},
         {" N&ový=O", " Op&rava=R", " S&torno=T", " T&isk=I", " Kon&ec=E"}},
        // One moves over to its second letter where a choice in order would leave another without one; a button
        // whose letters are all taken gets one that its caption cannot show.
        {{"Ab", "A", "B"}, {}, {"A&b=B", "&A=A", "B=C"}},
        {{" Uložit fakturu", " Ukončení bez uložení"}, {}, {" &Uložit fakturu=U", " Ukončení &bez uložení=B"}},
        // A letter marked by its caption stays; a literal & is doubled; letters with accents are not given.
        {{"&Tisk", "T & T", "Čé"}, {}, {"&Tisk=T", "T && T=A", "Čé=B"}},
        // Three buttons "V": the second and third take letters of their hints, which they show there.
        {{"V", "V", "V"}, {"", "Výběr ze seznamu.", ""}, {"&V=V", "V=Z", "V=A"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(shown(accessKeys(each.captions, each.hints)), each.expected)
            << each.captions.join(u'|').toStdString();
}

class EveryWindowTest : public WindowTest
{
protected:
    SampleData sample{db};
};

TEST_F(EveryWindowTest, GivesEachCaptionedButtonAnAltLetterOfItsOwnBesideTheMenus)
{
    const Id order = sample.addOrder().id;
    const std::map<QString, std::function<ChildWindow*()>> requested{
        {"FMZAK1",
         [&] {
             return workspace.Workspace::open(PartnerCard{sample.customer.id, 1});
         }},
        {"FMUCTY1", [&] { return workspace.Workspace::open(AccountCard{db.first<UctyRow>()->id}); }},
        {"FMOBJ1", [&] { return workspace.Workspace::open(OrderCard{.order = order, .number = "OB"}); }},
        {"FMPRILOHY1", [&] { return workspace.Workspace::open(AttachmentCard{.owner = order}); }},
        {"FMFAKTURA", [&] { return workspace.Workspace::open(InvoiceCard{.orders = {order}}); }},
    };
    for (const FormEntry& entry : launcherTable()) {
        const auto given = requested.find(entry.key);
        SCOPED_TRACE(entry.key.toStdString());
        ChildWindow* opened = given == requested.end() ? workspace.frm_reg(entry.key) : given->second();
        ASSERT_TRUE(opened) << entry.key.toStdString() << " did not open";
        const Driver window(opened);
        window.expectOwnAccessKeys(entry.key);
        if (entry.key == "FMNASTAV")
            EXPECT_EQ(window.find<QPushButton>("Uložit změny").text(), " &Uložit změny")
                << "the pages' many buttons leave the window's own their first letters";
        // The settings make the list of mandatory order fields, which the fixture lacks, and offer it for saving.
        prompts.answers = {Answer::No};
        ASSERT_TRUE(workspace.closeAll());
        prompts.answers.clear();
    }
}

} // namespace
} // namespace kovanta
