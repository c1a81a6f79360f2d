#pragma once
// A refusal names a value of a box with which every hour of the plant's year stands, searched by trying values as
// the user types them (the box's rule runs, through the host) through every check of the calculation start and a
// year whose hours are judged by the same test as the run's. A year whose hours do not all stand names one of the
// boxes its hours follow: first the box the hours' condensing temperatures follow (the condenser difference, the
// cooling water's or the upper stage's temperature, the room's temperature), then, where the outdoor air cools the
// condenser, the winter control, then the evaporating temperature; the whole values nearest to the box's own come
// first, the lower one before the higher. The calculation start tries its winter controls, and the values its check
// of the inputs names, the same way before it names them.
#include <optional>
#include <string>
#include <vector>

#include "annual_course_input.h"
#include "checked_plant.h"
#include "energy_data.h"
#include "input_check.h"
#include "plant/field_table.h"
#include "platform/files/input_snapshot.h"
#include "point_results.h"
#include "run_record.h"
#include "shell/language_loaders.h"
#include "simulation_host.h"
#include "simulation_results.h"

namespace simulation {

// How far from a box's own value its values are tried, K: beyond every refrigerant's table.
constexpr double kSuchbereich = 100;

// The plant `a` with `text` typed into `box` as the form takes it (the box's rule runs, through the host); where the
// rule gives the condensing temperature another value, that value is typed into its box in turn, so that the
// condensing temperature a message names beside the value is the one its own rule keeps (an outdoor condenser's rule
// takes the air's 35 °C, whatever ambient temperature a project kept).
plant::Anlage Wie_getippt(const plant::Anlage& a, plant::Ort box, const std::string& text, SimulationHost& host);

// What a search of values holds while it tries plants: the program's input files from memory, for the values tried
// read the same tables and design defaults again and again, and the condenser word of the plant the user sees, which
// the rules of a value tried set for the plant they run on.
struct Suchrahmen {
    const files::InputSnapshot halten;
    const shell::Kondensatorwort_halten wort;
};

// Values typed into the boxes of a plant and tried for a year whose every hour stands.
class ValueTrial {
public:
    // Trials on the annual course the run `lauf` was confirmed for, with the run's energy data.
    ValueTrial(const RunRecord& lauf, const Energiedaten& energie, SimulationHost& host);
    // Trials before the annual-course dialog has confirmed a course: on the course it gives for the plant's
    // application range and location, and with the brine circuit it gives the plant's type.
    ValueTrial(const plant::Anlage& a, const Energiedaten& energie, SimulationHost& host);

    // The plant `a` with `text` typed into `box` as the form takes it (Wie_getippt).
    plant::Anlage Typed(const plant::Anlage& a, plant::Ort box, const std::string& text) const;
    // Whether that plant passes the gate of the calculation start without a message and every hour of its year
    // stands; a message a value only tried would show, its box's rule's among them, refuses it. With the winter
    // control raised (below), a value that leaves the winter control under what the compressor needs counts where it
    // computes with the winter control at the lowest whole degree the gate accepts, as the user types it next.
    bool EveryHourStands(const plant::Anlage& a, plant::Ort box, const std::string& text);
    // The same for the plant `form` as the values typed into it left it.
    bool Stands(plant::Anlage form);
    // Why the first hour of the last year tried does not stand; nothing where the gate refused the plant or every
    // hour stood.
    const std::optional<Stundenmangel>& Mangel() const { return mangel_; }
    // Whether the start admitted the last plant tried, so that its year ran; whether it was tried with the winter
    // control raised, the start refusing the one typed.
    bool Zugelassen() const { return zugelassen_; }
    bool Gehoben() const { return gehoben_; }
    // The plant as the last value tried left it, typed as the form takes it.
    const plant::Anlage& Getippt() const { return getippt_; }
    // The lowest whole degree the start accepts as the winter control of the plant `a`, whatever its box holds;
    // nothing where the start refuses the plant otherwise.
    std::optional<double> Tiefste_annehmbare_Winterregelung(const plant::Anlage& a) const;
    // Whether values are tried with the winter control raised, and the winter control the last value computed
    // with where it was.
    bool winter_anheben = false;
    const std::optional<double>& Angehobene_Winterregelung() const { return angehoben_; }

private:
    // Whether the plant `form` as typed passes the gate and every hour of its year stands; a plant tried before while
    // the same input files are held is not tried again.
    bool Steht(plant::Anlage form);

    RunRecord kurs_;  // the location, application range and brine circuit of the course
    std::optional<AnnualCourse> jahr_;  // the course before the dialog; none: the confirmed course's file
    Energiedaten energie_;
    SimulationHost& host_;
    std::optional<Stundenmangel> mangel_;
    std::optional<double> angehoben_;
    plant::Anlage getippt_;
    bool zugelassen_ = false;
    bool gehoben_ = false;
};

// The boxes a refusal of the plant's year may name, in the order they are tried.
std::vector<plant::Ort> BoxesTheHoursFollow(const CheckedPlant& a);
// The same boxes of the plant `a` as typed, whatever the check says of them.
std::vector<plant::Ort> BoxesTheHoursFollow(const plant::Anlage& a);

// The value one of those boxes holds in the plant `a` as typed (a blank winter control stands for 0, as the check
// reads it); nothing for a box without a value.
std::optional<double> ValueOf(const plant::Anlage& a, plant::Ort box);
// The whole values of such a box tried in place of the value it holds, nearest first, the lower before the higher,
// within the box's own range; none for a box without a value.
std::vector<double> NearestValues(const plant::Anlage& a, plant::Ort box);

// One of those boxes by its caption as the form shows it (box_names.h); the condenser is a gas cooler where the run
// `lauf` began transcritical.
std::string BoxCaption(const CheckedPlant& a, const RunRecord& lauf, plant::Ort box);

// The text a value of a box is typed as: a number in the program's format, a winter control as its list shows it.
std::string TypedValue(plant::Ort box, double wert);

// Those of the boxes `boxen` (the condensing temperature, the use temperature, the winter control) that the rule of a
// value typed set in the plant `getippt` otherwise than the plant `vorher` holds them: each by its name with the value
// it then holds ("Temperatur Verflüssigung 27 °C"), so that a project file given them all computes as the form
// does.
std::vector<std::string> Dazu_gesetzt(const plant::Anlage& vorher, const plant::Anlage& getippt,
                                      const std::vector<plant::Ort>& boxen);

// A value named with its unit, where its box has one ("17 °C").
std::string Mit_Einheit(const NamedValue& wert);

// A value of one of the boxes the hours follow, other than the winter control, with which every hour of the plant
// `a`'s year stands once the winter control holds the lowest whole degree the start accepts (as `a` holds it), tried
// on the course the annual-course dialog gives the plant: the winter control it then holds, where the value's rule
// lowered it and it was raised again.
struct Wert_mit_Winterregelung {
    NamedValue wert;
    std::optional<double> winter;
};
std::optional<Wert_mit_Winterregelung> Wert_zur_Winterregelung(const CheckedPlant& geprueft, const plant::Anlage& a,
                                                               const Energiedaten& energie, SimulationHost& host);

// The first value of those boxes with which every hour of the year stands, for the plant as the run took it (its
// run `lauf` as it began, on the annual course confirmed, and its energy data); none where no value of them does.
std::optional<NamedValue> ValueWithWhichEveryHourStands(const CheckedPlant& a, const RunRecord& lauf,
                                                        const Energiedaten& energie, SimulationHost& host);

}  // namespace simulation
