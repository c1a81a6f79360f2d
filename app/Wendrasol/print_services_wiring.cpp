#include "print_services_wiring.h"

#include <string>

#include "platform/draw/printer.h"
#include "protocol/forms/page_head.h"
#include "protocol/forms/print_settings_form.h"
#include "shell/print_services.h"

void Druckdienste_verbinden() {
    shell::druckDienste.Druck_Einst_zeig = protocol::Druck_Einst_zeig;
    shell::druckDienste.Druck_Kopf = [](const std::string& titel, const std::string& seite, double breite, double hoehe,
                                        int lage) {
        protocol::Druck_Kopf(draw::ThePrinter(), titel, seite, breite, hoehe, lage);
    };
}
