// The achievement texts of the desktop store: the table the designers write and the store's
// per-language token file.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

// One achievement's texts as the designers write them: the store's id and a text per language.
struct StartJson {
  // Identifies the achievement this row belongs to. It is the one member that is not a
  // translation; the sixteen after it each hold the same text in another language.
  std::string SteamLanguageID;
  std::string russian;
  std::string english;
  std::string romanian;
  std::string ukrainian;
  std::string polish;
  std::string italian;
  std::string german;
  std::string french;
  std::string spanish;
  // Portuguese and brazilian are separate columns, as are tchinese and schinese, so a text written
  // to one of a pair does not fill the other.
  std::string portuguese;
  std::string tchinese;
  std::string schinese;
  std::string korean;
  std::string japanese;
  std::string brazilian;
  std::string turkish;
};
// C++ gives a macro no way to discover a struct's members, so they are named here by hand: the id
// and the sixteen languages. A language added to the struct has to be added to this list too, and
// to Languages with its own list, for both formats to carry it.
ENGINE_RECORD(StartJson, SteamLanguageID, russian, english, romanian, ukrainian, polish,
              italian, german, french, spanish, portuguese, tchinese, schinese, korean, japanese, brazilian, turkish)

// The designers' table: every achievement's texts.
struct RootStartJson {
  // One element per row of the table. The nesting is achievement first and language second, so a
  // Russian text is reached as achiv[i].russian; the store file below nests the other way round.
  std::vector<StartJson> achiv;
};
// The record has a single member, the list, whose elements are described by the StartJson record
// above.
ENGINE_RECORD(RootStartJson, achiv)

// One language's tokens of the store file: a name and a description per achievement, under the
// store's token names (two series of achievements, 11_1..11_31 and 37_0..37_17).
struct Token {
  // Each achievement takes two neighbouring members, the name and then the description. A
  // StartJson row has only one string per language, so a single row cannot supply both. Members
  // left unset are empty strings, which is how a missing text looks in memory.
  std::string NEW_ACHIEVEMENT_11_1_NAME;
  std::string NEW_ACHIEVEMENT_11_1_DESC;
  std::string NEW_ACHIEVEMENT_11_2_NAME;
  std::string NEW_ACHIEVEMENT_11_2_DESC;
  std::string NEW_ACHIEVEMENT_11_3_NAME;
  std::string NEW_ACHIEVEMENT_11_3_DESC;
  std::string NEW_ACHIEVEMENT_11_4_NAME;
  std::string NEW_ACHIEVEMENT_11_4_DESC;
  std::string NEW_ACHIEVEMENT_11_5_NAME;
  std::string NEW_ACHIEVEMENT_11_5_DESC;
  std::string NEW_ACHIEVEMENT_11_6_NAME;
  std::string NEW_ACHIEVEMENT_11_6_DESC;
  std::string NEW_ACHIEVEMENT_11_7_NAME;
  std::string NEW_ACHIEVEMENT_11_7_DESC;
  std::string NEW_ACHIEVEMENT_11_8_NAME;
  std::string NEW_ACHIEVEMENT_11_8_DESC;
  std::string NEW_ACHIEVEMENT_11_9_NAME;
  std::string NEW_ACHIEVEMENT_11_9_DESC;
  // The numbers are written without leading zeros, so sorting the member names as text would put
  // 11_10 ahead of 11_2. The order here is numeric.
  std::string NEW_ACHIEVEMENT_11_10_NAME;
  std::string NEW_ACHIEVEMENT_11_10_DESC;
  std::string NEW_ACHIEVEMENT_11_11_NAME;
  std::string NEW_ACHIEVEMENT_11_11_DESC;
  std::string NEW_ACHIEVEMENT_11_12_NAME;
  std::string NEW_ACHIEVEMENT_11_12_DESC;
  std::string NEW_ACHIEVEMENT_11_13_NAME;
  std::string NEW_ACHIEVEMENT_11_13_DESC;
  std::string NEW_ACHIEVEMENT_11_14_NAME;
  std::string NEW_ACHIEVEMENT_11_14_DESC;
  std::string NEW_ACHIEVEMENT_11_15_NAME;
  std::string NEW_ACHIEVEMENT_11_15_DESC;
  std::string NEW_ACHIEVEMENT_11_16_NAME;
  std::string NEW_ACHIEVEMENT_11_16_DESC;
  std::string NEW_ACHIEVEMENT_11_17_NAME;
  std::string NEW_ACHIEVEMENT_11_17_DESC;
  std::string NEW_ACHIEVEMENT_11_18_NAME;
  std::string NEW_ACHIEVEMENT_11_18_DESC;
  std::string NEW_ACHIEVEMENT_11_19_NAME;
  std::string NEW_ACHIEVEMENT_11_19_DESC;
  std::string NEW_ACHIEVEMENT_11_20_NAME;
  std::string NEW_ACHIEVEMENT_11_20_DESC;
  std::string NEW_ACHIEVEMENT_11_21_NAME;
  std::string NEW_ACHIEVEMENT_11_21_DESC;
  std::string NEW_ACHIEVEMENT_11_22_NAME;
  std::string NEW_ACHIEVEMENT_11_22_DESC;
  std::string NEW_ACHIEVEMENT_11_23_NAME;
  std::string NEW_ACHIEVEMENT_11_23_DESC;
  std::string NEW_ACHIEVEMENT_11_24_NAME;
  std::string NEW_ACHIEVEMENT_11_24_DESC;
  std::string NEW_ACHIEVEMENT_11_25_NAME;
  std::string NEW_ACHIEVEMENT_11_25_DESC;
  std::string NEW_ACHIEVEMENT_11_26_NAME;
  std::string NEW_ACHIEVEMENT_11_26_DESC;
  std::string NEW_ACHIEVEMENT_11_27_NAME;
  std::string NEW_ACHIEVEMENT_11_27_DESC;
  std::string NEW_ACHIEVEMENT_11_28_NAME;
  std::string NEW_ACHIEVEMENT_11_28_DESC;
  std::string NEW_ACHIEVEMENT_11_29_NAME;
  std::string NEW_ACHIEVEMENT_11_29_DESC;
  std::string NEW_ACHIEVEMENT_11_30_NAME;
  std::string NEW_ACHIEVEMENT_11_30_DESC;
  // Last pair of the first series. Its numbering starts at 1, so 31 achievements give 62 strings.
  std::string NEW_ACHIEVEMENT_11_31_NAME;
  std::string NEW_ACHIEVEMENT_11_31_DESC;
  // The second series starts at 0, not 1, so its last number, 17, means 18 achievements and 36
  // strings. Code that builds token names in a loop needs different bounds for the two series.
  std::string NEW_ACHIEVEMENT_37_0_NAME;
  std::string NEW_ACHIEVEMENT_37_0_DESC;
  std::string NEW_ACHIEVEMENT_37_1_NAME;
  std::string NEW_ACHIEVEMENT_37_1_DESC;
  std::string NEW_ACHIEVEMENT_37_2_NAME;
  std::string NEW_ACHIEVEMENT_37_2_DESC;
  std::string NEW_ACHIEVEMENT_37_3_NAME;
  std::string NEW_ACHIEVEMENT_37_3_DESC;
  std::string NEW_ACHIEVEMENT_37_4_NAME;
  std::string NEW_ACHIEVEMENT_37_4_DESC;
  std::string NEW_ACHIEVEMENT_37_5_NAME;
  std::string NEW_ACHIEVEMENT_37_5_DESC;
  std::string NEW_ACHIEVEMENT_37_6_NAME;
  std::string NEW_ACHIEVEMENT_37_6_DESC;
  std::string NEW_ACHIEVEMENT_37_7_NAME;
  std::string NEW_ACHIEVEMENT_37_7_DESC;
  std::string NEW_ACHIEVEMENT_37_8_NAME;
  std::string NEW_ACHIEVEMENT_37_8_DESC;
  std::string NEW_ACHIEVEMENT_37_9_NAME;
  std::string NEW_ACHIEVEMENT_37_9_DESC;
  std::string NEW_ACHIEVEMENT_37_10_NAME;
  std::string NEW_ACHIEVEMENT_37_10_DESC;
  std::string NEW_ACHIEVEMENT_37_11_NAME;
  std::string NEW_ACHIEVEMENT_37_11_DESC;
  std::string NEW_ACHIEVEMENT_37_12_NAME;
  std::string NEW_ACHIEVEMENT_37_12_DESC;
  std::string NEW_ACHIEVEMENT_37_13_NAME;
  std::string NEW_ACHIEVEMENT_37_13_DESC;
  std::string NEW_ACHIEVEMENT_37_14_NAME;
  std::string NEW_ACHIEVEMENT_37_14_DESC;
  std::string NEW_ACHIEVEMENT_37_15_NAME;
  std::string NEW_ACHIEVEMENT_37_15_DESC;
  std::string NEW_ACHIEVEMENT_37_16_NAME;
  std::string NEW_ACHIEVEMENT_37_16_DESC;
  std::string NEW_ACHIEVEMENT_37_17_NAME;
  std::string NEW_ACHIEVEMENT_37_17_DESC;
};
// Names all 98 members, 62 from the first series and 36 from the second, in the order of the
// struct. A new achievement needs four entries in step: its NAME and DESC members above and the
// same two names here. Renaming a member means changing it in both places as well.
ENGINE_RECORD(Token, NEW_ACHIEVEMENT_11_1_NAME, NEW_ACHIEVEMENT_11_1_DESC, NEW_ACHIEVEMENT_11_2_NAME,
              NEW_ACHIEVEMENT_11_2_DESC, NEW_ACHIEVEMENT_11_3_NAME, NEW_ACHIEVEMENT_11_3_DESC,
              NEW_ACHIEVEMENT_11_4_NAME, NEW_ACHIEVEMENT_11_4_DESC, NEW_ACHIEVEMENT_11_5_NAME,
              NEW_ACHIEVEMENT_11_5_DESC, NEW_ACHIEVEMENT_11_6_NAME, NEW_ACHIEVEMENT_11_6_DESC,
              NEW_ACHIEVEMENT_11_7_NAME, NEW_ACHIEVEMENT_11_7_DESC, NEW_ACHIEVEMENT_11_8_NAME,
              NEW_ACHIEVEMENT_11_8_DESC, NEW_ACHIEVEMENT_11_9_NAME, NEW_ACHIEVEMENT_11_9_DESC,
              NEW_ACHIEVEMENT_11_10_NAME, NEW_ACHIEVEMENT_11_10_DESC, NEW_ACHIEVEMENT_11_11_NAME,
              NEW_ACHIEVEMENT_11_11_DESC, NEW_ACHIEVEMENT_11_12_NAME, NEW_ACHIEVEMENT_11_12_DESC,
              NEW_ACHIEVEMENT_11_13_NAME, NEW_ACHIEVEMENT_11_13_DESC, NEW_ACHIEVEMENT_11_14_NAME,
              NEW_ACHIEVEMENT_11_14_DESC, NEW_ACHIEVEMENT_11_15_NAME, NEW_ACHIEVEMENT_11_15_DESC,
              NEW_ACHIEVEMENT_11_16_NAME, NEW_ACHIEVEMENT_11_16_DESC, NEW_ACHIEVEMENT_11_17_NAME,
              NEW_ACHIEVEMENT_11_17_DESC, NEW_ACHIEVEMENT_11_18_NAME, NEW_ACHIEVEMENT_11_18_DESC,
              NEW_ACHIEVEMENT_11_19_NAME, NEW_ACHIEVEMENT_11_19_DESC, NEW_ACHIEVEMENT_11_20_NAME,
              NEW_ACHIEVEMENT_11_20_DESC, NEW_ACHIEVEMENT_11_21_NAME, NEW_ACHIEVEMENT_11_21_DESC,
              NEW_ACHIEVEMENT_11_22_NAME, NEW_ACHIEVEMENT_11_22_DESC, NEW_ACHIEVEMENT_11_23_NAME,
              NEW_ACHIEVEMENT_11_23_DESC, NEW_ACHIEVEMENT_11_24_NAME, NEW_ACHIEVEMENT_11_24_DESC,
              NEW_ACHIEVEMENT_11_25_NAME, NEW_ACHIEVEMENT_11_25_DESC, NEW_ACHIEVEMENT_11_26_NAME,
              NEW_ACHIEVEMENT_11_26_DESC, NEW_ACHIEVEMENT_11_27_NAME, NEW_ACHIEVEMENT_11_27_DESC,
              NEW_ACHIEVEMENT_11_28_NAME, NEW_ACHIEVEMENT_11_28_DESC, NEW_ACHIEVEMENT_11_29_NAME,
              NEW_ACHIEVEMENT_11_29_DESC, NEW_ACHIEVEMENT_11_30_NAME, NEW_ACHIEVEMENT_11_30_DESC,
              NEW_ACHIEVEMENT_11_31_NAME, NEW_ACHIEVEMENT_11_31_DESC, NEW_ACHIEVEMENT_37_0_NAME,
              NEW_ACHIEVEMENT_37_0_DESC, NEW_ACHIEVEMENT_37_1_NAME, NEW_ACHIEVEMENT_37_1_DESC,
              NEW_ACHIEVEMENT_37_2_NAME, NEW_ACHIEVEMENT_37_2_DESC, NEW_ACHIEVEMENT_37_3_NAME,
              NEW_ACHIEVEMENT_37_3_DESC, NEW_ACHIEVEMENT_37_4_NAME, NEW_ACHIEVEMENT_37_4_DESC,
              NEW_ACHIEVEMENT_37_5_NAME, NEW_ACHIEVEMENT_37_5_DESC, NEW_ACHIEVEMENT_37_6_NAME,
              NEW_ACHIEVEMENT_37_6_DESC, NEW_ACHIEVEMENT_37_7_NAME, NEW_ACHIEVEMENT_37_7_DESC,
              NEW_ACHIEVEMENT_37_8_NAME, NEW_ACHIEVEMENT_37_8_DESC, NEW_ACHIEVEMENT_37_9_NAME,
              NEW_ACHIEVEMENT_37_9_DESC, NEW_ACHIEVEMENT_37_10_NAME, NEW_ACHIEVEMENT_37_10_DESC,
              NEW_ACHIEVEMENT_37_11_NAME, NEW_ACHIEVEMENT_37_11_DESC, NEW_ACHIEVEMENT_37_12_NAME,
              NEW_ACHIEVEMENT_37_12_DESC, NEW_ACHIEVEMENT_37_13_NAME, NEW_ACHIEVEMENT_37_13_DESC,
              NEW_ACHIEVEMENT_37_14_NAME, NEW_ACHIEVEMENT_37_14_DESC, NEW_ACHIEVEMENT_37_15_NAME,
              NEW_ACHIEVEMENT_37_15_DESC, NEW_ACHIEVEMENT_37_16_NAME, NEW_ACHIEVEMENT_37_16_DESC,
              NEW_ACHIEVEMENT_37_17_NAME, NEW_ACHIEVEMENT_37_17_DESC)

struct Tok {
  // Adds one level of nesting around a language's strings, so a text is reached through Tokens and
  // not directly from the language.
  Token Tokens;
};
// The wrapper needs a record of its own because Languages holds Tok values, not Token values.
ENGINE_RECORD(Tok, Tokens)

// The store file's languages, in the designers' column order.
struct Languages {
  // Every language has a complete token set of its own: 16 languages with 98 strings each make
  // 1568 strings in one Languages object. Copying it copies them all, so passing it by reference
  // is much cheaper.
  Tok russian;
  Tok english;
  Tok romanian;
  Tok ukrainian;
  Tok polish;
  Tok italian;
  Tok german;
  Tok french;
  Tok spanish;
  Tok portuguese;
  Tok tchinese;
  Tok schinese;
  Tok korean;
  Tok japanese;
  Tok brazilian;
  Tok turkish;
};
// The same sixteen names as in StartJson, without the id, since here the achievement is told by
// the token name. Keeping the names equal in both structs lets a column of the table be matched to
// its language here by name.
ENGINE_RECORD(Languages, russian, english, romanian, ukrainian, polish, italian, german, french,
              spanish, portuguese, tchinese, schinese, korean, japanese, brazilian, turkish)

// The store's token file.
struct RootVdf {
  // The top of the nesting: the Russian name of the first achievement is
  // lang.russian.Tokens.NEW_ACHIEVEMENT_11_1_NAME. The structs are held by value, so each has to
  // be defined before the one that contains it, which fixes the order Token, Tok, Languages,
  // RootVdf.
  Languages lang;
};
// Completes the chain of records for the store file, which follows the same inside-out order as
// the structs. It is separate from the RootStartJson chain: the two share language names but no
// types, and nothing here converts one into the other.
ENGINE_RECORD(RootVdf, lang)
