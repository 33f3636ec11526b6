// The site-of-lesion form (print forms 3 and 4): tone decay, SISI and ABLB results of both ears.
#pragma once

#include "report/formparts.h"

class CSiteOfLesionForm : public CFormParts {
public:
    using CFormParts::CFormParts;

    // The full-page form: Carhart and STAT tables, classic and non-classic
    // SISI tables, the reference ear, ladders and the balance plot, footer.
    void PrintSiteOfLesionLarge();
    // The half-page form: Carhart and STAT tables, classic SISI tables, the
    // comments label and the footer.
    void PrintSiteOfLesionSmall();

    // The heights of what both variants print (defined with the form).
    struct Layout;

private:
    void PrintToneDecayAndSisi(const Layout& layout);
    void PrintAblb();
};
