#pragma once

#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

namespace kovanta {

/// The list of users. Every change is stored at once.
class FmUziv : public Dialog
{
public:
    explicit FmUziv(Context& context);

private:
    Item commands();
    void store(int position, const QString& field, const Value& value);
    void proposeUser();
    void addUser();
    void clearPassword();
    void editRights();
    void printRights();
    std::optional<UzivatelRow> currentUser() const;

    Cursor m_users;
    Grid& m_grid;
    Editor* m_numberBox = nullptr;
    qint64 m_newNumber = 0;
    bool m_adding = false;
};

/// Shows the list, then takes over what was saved for the logged-in user.
void uzivatele(Context& context);

} // namespace kovanta
