#include "support/office.h"

namespace kovanta {

Office::Office()
{
    soubory({m_folder.filePath("DATA")});
}

Office::~Office() = default;

Workstation::Workstation(const Office& office) : context(office.folder(), prompts, desktop)
{
    context.db.open(context.databaseLocation());
    context.uz_cislo = 1;
    context.uz_jmeno = "Jana";
    context.uz_admin = true;
    context.osecurity = Security::unrestricted();
}

} // namespace kovanta
