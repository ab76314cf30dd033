#pragma once

#include "invoicing/rules/export/period.h"
#include "invoicing/rules/export/pohoda_documents.h"
#include "platform/values/rows.h"

#include <QDateTime>

// What each accounting program's file holds. The texts of `firm` and `invoices` come trimmed.

namespace kovanta {

enum class PohodaVersion { First, Second };

/// Pohoda's XML data pack.
QByteArray pohodaDataPack(const DodRow& firm, const PohodaDocuments& documents, PohodaVersion version);

/// The dBase table of Účto 2000.
Rows uctoTable(const std::vector<FakturyRow>& invoices);

/// STEREO's XML document pack.
QByteArray stereoDocumentPack(const DodRow& firm, const std::vector<FakturyRow>& invoices);

/// Money's XML list of issued invoices.
QByteArray moneyData(const DodRow& firm, const std::vector<FakturyRow>& invoices, const ExportPeriod& period,
                     const QDateTime& now);

} // namespace kovanta
