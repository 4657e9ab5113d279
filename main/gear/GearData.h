#pragma once
// The gear record of a gear window: the design data read from its gear-data page and the
// geometry derived from them. Angles in degrees, lengths in the drawing's unit. The window owns
// one record for as long as it is open; every gear operation takes it by reference.

struct GearData {
    int GearType = 0;     // 1 external gear, 0 internal gear
    int HelixSense = 0;   // 0 spur, 1 left hand, -1 right hand
    int Z = 0;            // number of teeth
    double Mt = 0;        // transverse module
    double Mn = 0;        // normal module
    double ModuleDP = 0;  // normal module times 25.4 (the diametral pitch entry)
    double D = 0;         // reference diameter
    double Db = 0;        // base diameter
    double Da = 0;        // tip diameter
    double Df = 0;        // root diameter
    double Ha = 0;        // addendum in units of Mt
    double Hf = 0;        // dedendum in units of Mt
    double Alpha = 0;     // normal pressure angle
    double AlphaT = 0;    // transverse pressure angle
    double Beta = 0;      // helix angle at the reference diameter
    double BetaB = 0;     // base helix angle
    double St = 0;        // transverse tooth thickness on the reference circle (arc)
    double Sb = 0;        // transverse tooth thickness on the base circle (arc)
    double X = 0;         // profile shift coefficient
    double B = 0;         // face width
    double PosZ = 0;      // Z of the upper face
};
