// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The editor behind TZelvar's About property. A form designer shows the property as "(About)"
// with a button that opens the component's information box; the property itself only ever
// holds nullptr, its type is what leads the designer here.
#pragma once

#include "design/propertyeditor.h"

#include <QString>

namespace Zelvar
{

class TAboutProperty : public TPropertyEditor
{
public:
    // {paDialog, paReadOnly}: a button, no typing, one component at a time.
    TPropertyAttributes GetAttributes() override;
    // "(About)", whatever the component holds.
    QString GetValue() override;
    // Shows the information box through the program's message-box path.
    void Edit() override;
};

} // namespace Zelvar
