#include "print_services_wiring.h"

#include <string>

#include "diagram/print_services.h"
#include "platform/draw/printer.h"
#include "protocol/forms/page_head.h"
#include "protocol/forms/print_settings_form.h"
#include "results/forms/print_services.h"

void Druckdienste_verbinden() {
    auto kopf = [](const std::string& titel, const std::string& seite, double breite, double hoehe, int lage) {
        protocol::Druck_Kopf(draw::ThePrinter(), titel, seite, breite, hoehe, lage);
    };
    diagram::diaDruck.Druck_Einst_zeig = protocol::Druck_Einst_zeig;
    diagram::diaDruck.Druck_Kopf = kopf;
    results::druckDienste.Druck_Einst_zeig = protocol::Druck_Einst_zeig;
    results::druckDienste.Druck_Kopf = kopf;
}
