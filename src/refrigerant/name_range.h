#pragma once
// The usual spelling of a refrigerant name and its application range.

namespace refrigerant {

// Rewrites the variant spellings of KM.KaelteM_Name (compared exactly after trimming) to one
// spelling, sets KM.tMin_KM and KM.tMax_KM from the refrigerant's range. A name that is not
// known leaves the name and KM.tMin_KM alone and sets KM.tMax_KM to 65.
void KM_Bereich();

}  // namespace refrigerant
