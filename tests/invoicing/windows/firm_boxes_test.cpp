/*
 * Checks in which order each window offers the own firms: cards and archives by name, the dialogs
 * of overviews in the order of storing. The windows stand in a table, each with a function that
 * opens it, and one loop compares their boxes.
 */
#include "driver/window_test.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

/// Two more own firms, stored in the reverse order of their names.
class FirmBoxesTest : public WindowTest
{
protected:
    FirmBoxesTest()
    {
        addFirm(db, {{"nazev1", "Zeta Logistik"}});
        addFirm(db, {{"nazev1", "Alfa Spedice"}});
    }

    SampleData sample{db};
    const QString first = sample.firm.nazev1.trimmed();
};

TEST_F(FirmBoxesTest, TheDocumentsAndArchivesListTheFirmsByNameAndThePrintDialogsAsStored)
{
    const Id order = sample.addOrder().id;
    // The sample firm was stored first, and its name has to fall between Alfa and Zeta for this
    // list to hold.
    const QStringList byName{"Alfa Spedice", first, "Zeta Logistik"};
    const QStringList stored{first, "Zeta Logistik", "Alfa Spedice"};
    // The windows that filter by firm put two entries ahead of the names, the second of them
    // blank.
    const QStringList withAll{"Všechny firmy", ""};
    const struct
    {
        const char* window;
        // Called only in the loop, so each window is opened in its turn and released before the
        // next.
        std::function<Driver()> open;
        QString box;
        QStringList expected;
    } boxes[] = {
        {"order card", [&] { return workspace.open(OrderCard{.order = order, .number = "OB"}); }, "id_firma", byName},
        {"issued invoice", [&] { return workspace.open(InvoiceCard{.orders = {order}}); }, "id_firma", byName},
        {"received invoice", [&] { return workspace.open(ReceivedInvoiceCard{.order = order}); }, "id_firma", byName},
        {"issued archive", [&] { return workspace.open("FMFAKTURY"); }, "cmbfirma", withAll + byName},
        {"received archive", [&] { return workspace.open("FMPRIJFA"); }, "cmbfirma", withAll + byName},
        {"order overviews", [&] { return workspace.open(OrderReports()); }, "firma", withAll + stored},
        {"invoice overviews", [&] { return workspace.open(InvoiceReports()); }, "firma", withAll + stored},
    };
    for (const auto& each : boxes) {
        SCOPED_TRACE(each.window);
        const Driver window = each.open();
        EXPECT_EQ(window.entries(each.box), each.expected);
        for (ChildWindow* open : workspace.windows())
            open->Release();
    }
}

} // namespace
} // namespace kovanta
