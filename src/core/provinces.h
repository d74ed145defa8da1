/*
 * Supplies the fixed, alphabetically ordered list of two-letter codes shown by the province
 * combos.
 */
#pragma once
#include <QStringList>

// The province codes offered by the province combos, in their order.
inline const QStringList& provinceCodes() {
  // A function-local static: the list is built once, on the first call, and every call returns the
  // same list by reference.
  static const QStringList codes = {"AG","AL","AN","AO","AP","AQ","AR","AT","AV","BA","BG","BI","BL","BN","BO","BR","BS","BT","BZ","CA","CB","CE","CH","CI","CL","CN","CO","CR","CS","CT","CZ","EE","EN","FC","FE","FG","FI","FM","FO","FR","GE","GO","GR","IM","IS","KR","LC","LE","LI","LO","LT","LU","MB","MC","MD","ME","MI","MN","MO","MS","MT","NA","NO","NU","OG","OR","OT","PA","PC","PD","PE","PG","PI","PN","PO","PR","PT","PU","PV","PZ","RA","RC","RE","RG","RI","RM","RN","RO","SA","SI","SO","SP","SR","SS","SV","TA","TE","TN","TO","TP","TR","TS","TV","UD","VA","VB","VC","VE","VI","VR","VT","VV"};
  return codes;
}
