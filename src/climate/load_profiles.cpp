#include "climate/load_profiles.h"

#include <array>
#include <optional>
#include <vector>

#include "climate/climate_texts.h"
#include "climate/text_items.h"
#include "platform/files/file_io.h"
#include "platform/runtime/str.h"

namespace climate {

namespace {

constexpr int kMonths = 12;
constexpr int kLoadAt15 = 4;
constexpr int kLoadAt5 = 5;

struct ProfileFile {
    std::string fileName;
    int defaultType;
    bool saved;  // written by a save from the dialog
};

// The profile a text names: texts compare exactly, the first match wins. A save looks only among the
// profiles that a save may write.
std::optional<ProfileFile> ProfileOf(const std::string& text, bool forSave) {
    const KlimaTexte t = Klimatexte();
    std::vector<std::pair<std::string, ProfileFile>> table = {
        {t.Profil20_Txt, {"Profil20.prf", 20, false}},
        {t.Profil21_Txt, {"Profil21.prf", 21, false}},
    };
    for (int i = 1; i <= 7; ++i) table.push_back({t.Profil_Txt[i - 1], {"Profil" + std::to_string(i) + ".prf", i, true}});
    // The user's six profiles start from the types 4, 4, 4, 4, 5 and 6.
    constexpr int userTypes[6] = {4, 4, 4, 4, 5, 6};
    for (int i = 1; i <= 6; ++i)
        table.push_back({t.Benutzer_Cap + " " + std::to_string(i), {"Profil1" + std::to_string(i) + ".prf", userTypes[i - 1], true}});
    for (const auto& [name, file] : table)
        if (name == text && (file.saved || !forSave)) return file;
    return std::nullopt;
}

struct DefaultProfile {
    int type;
    std::array<int, kMonths> at15;
    std::array<int, kMonths> at5;
};

constexpr DefaultProfile kDefaults[] = {
    {1, {0, 0, 0, 20, 50, 80, 100, 80, 30, 0, 0, 0}, {0, 0, 0, 0, 0, 20, 40, 20, 0, 0, 0, 0}},
    {2, {0, 0, 20, 30, 50, 80, 100, 80, 50, 30, 0, 0}, {0, 0, 0, 10, 10, 20, 40, 20, 10, 0, 0, 0}},
    {3, {0, 0, 20, 40, 60, 80, 100, 80, 60, 30, 0, 0}, {0, 0, 0, 10, 10, 20, 40, 20, 10, 0, 0, 0}},
    {4, {50, 55, 60, 65, 70, 80, 100, 80, 70, 65, 60, 55}, {40, 45, 50, 55, 60, 65, 80, 65, 60, 55, 50, 45}},
    {5, {65, 65, 65, 70, 80, 90, 100, 90, 80, 70, 70, 80}, {35, 35, 40, 45, 50, 60, 70, 60, 50, 45, 40, 35}},
    {6, {75, 75, 80, 85, 90, 95, 100, 95, 90, 85, 80, 75}, {65, 65, 70, 70, 75, 85, 90, 80, 85, 75, 70, 65}},
    {7, {75, 75, 80, 85, 90, 95, 100, 95, 90, 85, 80, 75}, {65, 65, 70, 75, 80, 85, 90, 85, 80, 75, 70, 65}},
    {20, {23, 25, 30, 33, 40, 43, 45, 45, 40, 35, 30, 28}, {86, 87, 88, 90, 93, 96, 100, 100, 94, 99, 87, 86}},
    {21, {50, 45, 35, 25, 17, 12, 5, 5, 65, 100, 80, 65}, {40, 36, 30, 20, 12, 8, 4, 4, 50, 75, 55, 45}},
};

const DefaultProfile* DefaultOf(int type) {
    for (const DefaultProfile& profile : kDefaults)
        if (profile.type == type) return &profile;
    return nullptr;
}

// The default loads in the grid as reading them back from their file gives them.
void ShowDefault(JahresGangModell& form, const DefaultProfile& profile) {
    for (int m = 1; m <= kMonths; ++m) {
        form.Spread1.SetTextMatrix(m, 0, std::to_string(m));
        form.Spread1.SetTextMatrix(m, kLoadAt15, rt::Str(profile.at15[m - 1]));
        form.Spread1.SetTextMatrix(m, kLoadAt5, rt::Str(profile.at5[m - 1]));
    }
    form.Bez_Profil.clear();
}

std::int64_t FileLength(const std::string& fileName) {
    const int nr = files::FreeFile();
    files::Open_Input(fileName, nr);
    const std::int64_t length = files::Lof(nr);
    files::Close(nr);
    return length;
}

}  // namespace

void Profil_laden(JahresGangModell& form) {
    const auto profile = ProfileOf(form.AnwendBereich, false);
    std::string fileName;
    if (profile) {
        fileName = profile->fileName;
        if (FileLength(fileName) == 0) {
            const DefaultProfile* standard = DefaultOf(profile->defaultType);
            Profil_Default(profile->defaultType, fileName);
            // A default profile whose file cannot be written (a full disk) is said, and its loads are shown all the
            // same.
            if (standard && !files::LastWriteSucceeded()) {
                files::ReportSaveFailure(fileName);
                return ShowDefault(form, *standard);
            }
        }
    }
    Profil_lesen(form, fileName);
}

void Profil_lesen(JahresGangModell& form, const std::string& fileName) {
    CellTable& grid = form.Spread1;
    const int nr = files::FreeFile();
    files::Open_Input(fileName, nr);
    for (int m = 1; m <= kMonths; ++m) {
        grid.SetTextMatrix(m, 0, std::to_string(m));
        grid.SetTextMatrix(m, kLoadAt15, NextItem(nr));
    }
    for (int m = 1; m <= kMonths; ++m) grid.SetTextMatrix(m, kLoadAt5, NextItem(nr));
    form.Bez_Profil = NextItem(nr);
    files::Close(nr);
}

void Profil_Default(int Profil_Typ, const std::string& fileName) {
    const DefaultProfile* profile = DefaultOf(Profil_Typ);
    if (!profile) return;
    const int nr = files::FreeFile();
    files::Open_Output(fileName, nr);
    for (int load : profile->at15) WriteLine(nr, rt::Str(load));
    for (int load : profile->at5) WriteLine(nr, rt::Str(load));
    files::Close(nr);
}

void Profil_schreib(const JahresGangModell& form, const std::string& profileText) {
    const auto profile = ProfileOf(profileText, true);
    if (!profile) return;
    const int nr = files::FreeFile();
    files::Open_Output(profile->fileName, nr);
    for (int col : {kLoadAt15, kLoadAt5})
        for (int m = 1; m <= kMonths; ++m) WriteLine(nr, form.Spread1.TextMatrix(m, col));
    WriteLine(nr, form.Bez_Profil);
    files::Close(nr);
    if (!files::LastWriteSucceeded()) files::ReportSaveFailure(profile->fileName);
}

}  // namespace climate
