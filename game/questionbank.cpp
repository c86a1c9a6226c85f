// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionbank.h"

#include "callin.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace yamanero {
namespace {

// ---------------------------------------------------------------------------------------------
// The call-in question. Its right answer is the number on the advertisement strip without
// hyphens, its wrong answers are the same eleven digits shuffled, so all four follow the number
// in callin.h whenever it changes.

using Digits = std::array<char, 11>;
using DigitOrder = std::array<std::size_t, 11>;

// One compile-time constant serves twice: as the text of the right answer and as the source of the
// three shuffles below. It has to stand above Rearranged, which reads it by name instead of taking
// it as a parameter. The bank holds views into this array rather than copies, so it must keep
// static storage. The length is fixed at eleven: a number with more or fewer digits means changing
// both array types and all three orders together.
constexpr Digits kCallInRight = CallInDigits();

// Builds a shuffled number by pulling digits: order[i] says which position of the right number
// supplies position i of the result. Writing the right number as abcdefghijk, an order that begins
// 1, 2, 0 gives a result that begins bca, not cab. The three orders used below only exchange
// places in pairs, so they read the same in both directions, but the difference matters for an
// order that moves digits round in a circle.
constexpr Digits Rearranged(const DigitOrder& order)
{
    // Starts as eleven null characters, all of which the loop replaces, because the order has
    // exactly as many entries as the result. No null character may remain: the view over the
    // finished array always spans all eleven places, so a leftover would become part of the answer
    // text.
    Digits out{};
    // Each order entry must be 0..10. The results are constexpr constants, so an index beyond the
    // array stops the build instead of reading stray memory at run time. Other slips do compile: a
    // repeated index doubles one digit and loses another, and a list with fewer than eleven
    // entries is filled up with zeros, which repeat the first digit at the end. An order should
    // therefore name each position exactly once.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = kCallInRight[order[i]];
    // The digits go back by value and live on in the named constants below. Those names are
    // needed: a view taken of an unnamed result would point at storage that is gone by the end of
    // the expression, and the constexpr bank could not be built from it.
    return out;
}

// The prefix stays, a slip of the eye swaps digits further on.
constexpr Digits kCallInWrong0 = Rearranged({0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10});
// Exchanges positions 4 and 5, counted from zero, so abcdefghijk becomes abcdfeghijk. The result
// is a different number only if those two digits differ: with 1 and 7 there, 17 turns into 71, but
// with 3 and 3 the shuffle gives back the right number and the first check below stops the build.
// The order above it depends in the same way on positions 8 and 9.
constexpr Digits kCallInWrong1 = Rearranged({0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10});
// Exchanges two blocks of three, positions 5..7 and 8..10, so abcdefghijk becomes abcdeijkfgh. A
// number ending in 123456 would end in 456123 here. Single equal digits do no harm; the result
// matches the right number only when the two blocks are the same, as in an ending of 123123.
constexpr Digits kCallInWrong2 = Rearranged({0, 1, 2, 3, 4, 8, 9, 10, 5, 6, 7});

// Makes a digit array comparable as text and usable as an answer in the bank without copying it.
// The view borrows the array, so the argument has to outlive it. The four constants above do,
// since they last as long as the program, and this also lets their addresses stand inside the
// constexpr bank. Comparing two views compares length and characters, which is what the checks
// below rely on.
constexpr std::string_view View(const Digits& digits)
{
    // The length is given explicitly because the array has no terminating null. Building the view
    // from the pointer alone would search for one past the eleventh digit. For the same reason the
    // data pointer of such a view must not be handed to code that expects a C string; Game makes a
    // std::string from the whole view, which respects the length.
    return {digits.data(), digits.size()};
}

// Answers are judged by their text, not by their slot: a click compares the tag of the choice with
// the stored right answer. A shuffle equal to the real number would thus be accepted as right on a
// second label, and FiftyFifty would pass over it as well. Each condition covers one shuffle, and
// whether it holds depends on the digits in callin.h, so a new number can stop the build here. The
// remedy is an order that exchanges places holding unequal digits.
static_assert(View(kCallInWrong0) != View(kCallInRight) && View(kCallInWrong1) != View(kCallInRight)
                  && View(kCallInWrong2) != View(kCallInRight),
              "every shuffled call-in number must differ from the real one");
// Two equal wrong answers would put the same number on two choices, and a player could rule out
// both at a glance. With the present orders this follows from the check above: the first two
// shuffles can agree only if the digits each of them swaps are equal, and the third can match
// either of them only under the same condition, when that one would already equal the right
// number. The check earns its place once an order is edited, for example when one list is copied
// over another.
static_assert(View(kCallInWrong0) != View(kCallInWrong1) && View(kCallInWrong0) != View(kCallInWrong2)
                  && View(kCallInWrong1) != View(kCallInWrong2),
              "the shuffled call-in numbers must differ from each other");

// ---------------------------------------------------------------------------------------------
// The bank: per entry the language of the question, the question, the right answer, then the
// three wrong answers in slot order. Every text is kept exactly as written, spaces included.
//
// The language tag describes the words of the question, never its answers: English when it has
// no Filipino word, Filipino when all its words are Filipino, Mixed when a Filipino question also
// carries an English word, a title such as "Miss Universe" included. The names of people and
// places count for neither. The answers then read as the question's reader would write them: a
// Filipino question gets Filipino answers ("Bitamina D", "Ilog Cagayan"), except the loanwords,
// terms and names that Filipino keeps in English ("toothpaste", "cerebellum", "The Magician").

using enum Language;

// One entry per block, kept as written rather than as the formatter would pack it.
// clang-format off
constexpr Bank kBank = {{
    // Level 0: everyday Pinoy life - vehicles, food, folk songs, TV comedy, fast food, wordplay
    {{
        {Filipino, "Ito ay isang sasakyang may tatlong gulong",
         "tricycle",
         {"10-wheeler truck", "kotse", "jeepney"}},
        {Filipino, "Karwaheng hinihila ng kabayo sa Intramuros",
         "kalesa",
         {"padyak", "habal-habal", "bangka"}},
        {Filipino, "Ang sinigang ay karaniwang pinaaasim ng _____",
         "sampalok",
         {"asukal", "patis", "toyo"}},
        {Filipino, "Alin ang HINDI binanggit sa awiting 'Bahay Kubo'?",
         "ampalaya",
         {"singkamas", "patola", "labanos"}},
        {Filipino, "Leron, leron sinta, buko ng _____",
         "papaya",
         {"mangga", "niyog", "saging"}},
        {Mixed, "Gumanap bilang John Puruntong sa sitcom na 'John en Marsha'",
         "Dolphy",
         {"Fernando Poe Jr.", "Vic Sotto", "Joey de Leon"}},
        {Mixed, "Kilalang lasa ng Pinoy-style spaghetti sa fast food",
         "matamis",
         {"mapait", "maalat", "maanghang"}},
        {Mixed, "Sektor na kinakatawan ng ACT Teachers Party-list",
         "mga guro",
         {"mga magsasaka", "mga tsuper", "mga mangingisda"}},
        {Mixed, "Kung ang 'lodi' ay 'idol' na binaligtad, ano ang 'petmalu'?",
         "malupit",
         {"mapait", "malamig", "maputi"}},
        {Filipino, "Aling salita ang pareho pa rin ang basa kahit baligtarin?",
         "ama",
         {"ina", "anak", "lola"}},
    }},

    // Level 1: household things, clothing, the anthem, a riddle, a slogan, easy sports and heroes
    {{
        {Mixed, "Ilang gilid mayroon ang isang hexagon?",
         "6",
         {"5", "7", "8"}},
        {Filipino, "Lalagyan ng inuming tubig na gawa sa luwad",
         "banga",
         {"kawali", "sandok", "bilao"}},
        {Filipino, "Pormal na damit panlalaki na gawa sa pinya o jusi",
         "barong Tagalog",
         {"baro't saya", "terno", "bahag"}},
        {Filipino, "Ano ang pambansang awit ng Pilipinas?",
         "Lupang Hinirang",
         {"Bayan Ko", "Pilipinas Kong Mahal", "Ako ay Pilipino"}},
        {Filipino, "Bugtong: May ngipin pero hindi nangangagat, sa buhok lang dumadaan.",
         "suklay",
         {"gunting", "sipilyo", "panyo"}},
        {Filipino, "'Puting ngipin, mabangong hininga, buong araw!' Anong produkto ito?",
         "toothpaste",
         {"shampoo", "sabong panlaba", "lotion"}},
        {Mixed, "Ilang manlalaro ng bawat koponan ang nasa court sa PBA?",
         "5",
         {"4", "6", "7"}},
        {English, "Vegetable that makes Popeye strong",
         "spinach ",
         {"broccoli", "carrots", "cabbage"}},
        {English, "Who wrote 'Noli Me Tangere'?",
         "Jose Rizal",
         {"Andres Bonifacio", "Apolinario Mabini", "Emilio Aguinaldo"}},
        {English, "Manny Pacquiao is an eight-division world champion in this sport",
         "boxing",
         {"billiards", "bowling", "chess"}},
    }},

    // Level 2: the call-in number, geometry, household things, the anthem, a riddle, a slogan
    {{
        {Mixed, "Ano ang call-in number na nakasulat sa ibaba ng screen?",
         View(kCallInRight),
         {View(kCallInWrong0), View(kCallInWrong1), View(kCallInWrong2)}},
        {Filipino, "Ilang digri ang kabuuan ng mga panloob na anggulo ng tatsulok?",
         "180",
         {"90", "270", "360"}},
        {Filipino, "Bilog at malapad na hinabing kawayan na pantahip ng bigas",
         "bilao",
         {"banig", "salakot", "duyan"}},
        {Filipino, " Sa anong bahagi ng katawan isinusuot ang salakot?",
         "ulo",
         {"paa", "baywang", "leeg"}},
        {Filipino, "Sa anong wika unang isinulat ang titik ng 'Lupang Hinirang'?",
         "Kastila",
         {"Tagalog", "Ingles", "Latin"}},
        {Filipino, "Bugtong: May mukha pero walang bibig, may kamay pero hindi makahawak.",
         "orasan",
         {"salamin", "kalendaryo", "telepono"}},
        {Mixed, "Produktong may slogan na 'Isang patak lang, kumikinang na ang plato!'",
         "dishwashing liquid",
         {"fabric conditioner", "shampoo", "floor wax"}},
        {English, "Year Philippine independence was proclaimed in Kawit, Cavite",
         "1898",
         {"1896", "1946", "1872"}},
        {English, "How many players does a football (soccer) team field at kick-off?",
         "11",
         {"9", "10", "12"}},
        {English, "Cartoon character who lives in a pineapple under the sea",
         "SpongeBob SquarePants",
         {"Patrick Star", "Squidward Tentacles", "Sandy Cheeks"}},
    }},

    // Level 3: politics and history, geometry, a riddle, clothing, the anthem, celebrities, sports
    {{
        {Filipino, "Ilang taon ang termino ng Pangulo ayon sa Konstitusyon ng 1987?",
         "6",
         {"4", "5", "8"}},
        {Filipino, "Siya ang kinikilalang 'Supremo' ng Katipunan",
         "Andres Bonifacio",
         {"Jose Rizal", "Emilio Aguinaldo", "Apolinario Mabini"}},
        {Filipino, "Tatsulok na magkakasinghaba ang tatlong gilid",
         "EQUILATERAL",
         {"scalene", "obtuse", "right"}},
        {Filipino, "Bugtong: Isa ang mata pero bulag, tumutusok pero hindi nangangagat.",
         "karayom",
         {"pako", "aspili", "gunting"}},
        {Filipino, "Ang matataas na manggas ng terno ay tinatawag na _____",
         "butterfly sleeves",
         {"bell sleeves", "cap sleeves", "raglan sleeves"}},
        {Filipino, "Sino ang kompositor ng 'Lupang Hinirang'?",
         "Julian Felipe",
         {"Jose Palma", "Lucio San Pedro", "Nicanor Abelardo"}},
        {Mixed, "Pilipinang nanalo ng Tony Award noong 1991 para sa 'Miss Saigon'",
         "Lea Salonga",
         {"Regine Velasquez", "Sharon Cuneta", "Nora Aunor "}},
        {English, "Seconds on a full shot clock under FIBA rules since 2000",
         "24",
         {"20", "30", "35"}},
        {English, "What is the name of Charlie Brown's dog?",
         "Snoopy",
         {"Garfield", "Odie", "Scooby-Doo"}},
        {English, "Which one does not belong: square, triangle, pentagon, cube",
         "cube",
         {"square", "triangle", "pentagon"}},
    }},

    // Level 4: chemistry, pageants, coins, traditional games, astronomy, diseases, birthstones
    {{
        {English, "Chemical symbol of the element gold",
         "Au",
         {"Ag", "G", "Go"}},
        {Mixed, "Unang Pilipinang kinoronahang Miss Universe, noong 1969",
         "Gloria Diaz",
         {"Margie Moran", "Pia Wurtzbach", "Catriona Gray"}},
        {Filipino, "Bayaning nakalarawan sa baryang piso",
         "Jose Rizal",
         {"Andres Bonifacio", "Apolinario Mabini", "Emilio Aguinaldo"}},
        {Filipino, "Laro kung saan tinatalunan ang mga kahong iginuhit sa lupa at hinahagisan ng pamato",
         "piko",
         {"patintero", "tumbang preso", "sipa"}},
        {Filipino, "Sa tumbang preso, ano ang pinatutumba gamit ang tsinelas?",
         "lata",
         {"bola", "holen", "bao"}},
        {Mixed, "Ano ang pinakamalaking planeta sa solar system?",
         "Jupiter",
         {"Saturn", "Neptune", "Uranus"}},
        {Filipino, "Anong uri ng lamok ang nagdadala ng dengue?",
         "Aedes",
         {"Anopheles", "Culex", "Mansonia"}},
        {Mixed, "Ano ang birthstone ng mga isinilang sa Abril?",
         "diamond",
         {"ruby", "emerald", "garnet"}},
        {Mixed, "Sino ang Pangulo nang ideklara ang Martial Law noong 1972? ",
         "Ferdinand E. Marcos Sr.",
         {"Diosdado Macapagal", "Carlos P. Garcia", "Ramon Magsaysay"}},
        {English, "Chance of two heads when a fair coin is tossed twice",
         "1/4",
         {"1/2", "1/3", "3/4"}},
    }},

    // Level 5: comics, coins, traditional games, office holders, chemistry, diseases, authors
    {{
        {Mixed, "Ang lumikha kay Darna, ang tanyag na superheroine ng komiks",
         "Mars Ravelo",
         {"Francisco V. Coching", "Pablo S. Gomez", "Larry Alcala"}},
        {Filipino, "Ano ang nilulunok ni Narda para maging si Darna?",
         "bato",
         {"perlas", "singsing", "susi"}},
        {Filipino, "Ano ang ibig sabihin ng 'BSP', ang naglalabas ng ating mga barya?",
         "Bangko Sentral ng Pilipinas",
         {"Bangko ng Salapi ng Pilipinas", "Bangko Sentral ng Pamahalaan", "Bangko ng Sambayanang Pilipino"}},
        {Filipino, "Larong Pinoy kung saan humaharang ang mga taya sa mga guhit sa lupa",
         "PATINTERO",
         {"luksong baka", "sipa", "piko"}},
        {Filipino, "Unang babaeng Pangulo ng Pilipinas, noong 1986",
         "Corazon Aquino",
         {"Gloria Macapagal-Arroyo", "Imelda Marcos", "Miriam Defensor Santiago"}},
        {Mixed, " Ano ang chemical symbol ng sodium?",
         "Na",
         {"So", "Sd", "S"}},
        {Mixed, "Anong planeta ang tinaguriang 'Red Planet'?",
         "Mars",
         {"Venus", "Jupiter", "Mercury"}},
        {Mixed, "Sakit na dulot ng kakulangan sa Vitamin C, karaniwan noon sa mga mandaragat",
         "scurvy",
         {"rickets", "beriberi", "pellagra"}},
        {English, "Author of the metrical romance 'Florante at Laura'",
         "Francisco Balagtas",
         {"Jose Rizal", "Severino Reyes", "Lope K. Santos"}},
        {English, "What is the birthstone for May?",
         "emerald",
         {"ruby", "opal", "topaz"}},
    }},

    // Level 6: pageants, sports legends, comics, probability, chemistry, astronomy, office holders
    {{
        {Mixed, "Taon ng pagkapanalo ni Pia Wurtzbach sa Miss Universe",
         "2015",
         {"2013", "2016", "2018"}},
        {Filipino, "Bukod sa 'Bata', ano pa ang tanyag na bansag sa bilyaristang si Efren Reyes?",
         "The Magician",
         {"The Professor", "The Hitman", "The Rocket"}},
        {Filipino, "Sino ang lumikha ng 'Pugad Baboy'?",
         "Pol Medina Jr.",
         {"Larry Alcala", "Nonoy Marcelo", "Mars Ravelo"}},
        {Filipino, "Tsansang lumabas ang 5 o 6 sa isang hagis ng iisang dais",
         "1/3",
         {"1/2", "1/6", "2/3"}},
        {Mixed, "Ang 'Fe' sa periodic table ay simbolo ng _____",
         "iron",
         {"fluorine", "fermium", "francium"}},
        {Mixed, "Humigit-kumulang ilang minuto bago umabot sa Earth ang sikat ng araw?",
         "8",
         {"1", "24", "60"}},
        {Mixed, "Anong organ ang inaatake ng hepatitis?",
         "atay",
         {"baga", "bato", "puso"}},
        {Filipino, "Pangulong namatay  sa pagbagsak ng eroplano noong 1957",
         "Ramon Magsaysay",
         {"Manuel Roxas", "Elpidio Quirino", "Carlos P. Garcia"}},
        {English, "Who wrote the novel 'Moby-Dick'?",
         "Herman Melville",
         {"Mark Twain", "Charles Dickens", "Jules Verne"}},
        {English, "Garnet is the traditional birthstone for which month?",
         "January",
         {"February", "March", "October"}},
    }},

    // Level 7: nutrition, history, space flight, physics, the Bible, anagrams, records, myths
    {{
        {Filipino, "Bitaminang nagagawa ng balat kapag nasisikatan ng araw",
         "Bitamina D",
         {"Bitamina A", "Bitamina C", "Bitamina K"}},
        {Filipino, "Taon ng pagdating ni Magellan sa Pilipinas",
         "1521 ",
         {"1565", "1492", "1543"}},
        {Filipino, "Sino ang unang taong nakarating sa kalawakan?",
         "Yuri Gagarin",
         {"Neil Armstrong", "Alan Shepard", "John Glenn"}},
        {Mixed, "Ano ang SI unit ng puwersa?",
         "newton",
         {"joule", "watt", "pascal"}},
        {Filipino, "Sa Bibliya, sino ang gumawa ng arka bago ang malaking baha?",
         "Noe",
         {"Moises", "Abraham", "Jonas"}},
        {Filipino, "Ano ang pinakamahabang ilog sa Pilipinas?",
         "Ilog Cagayan",
         {"Ilog Pasig", "Ilog Agusan", "Ilog Pampanga"}},
        {English, "Anagram of LISTEN meaning 'making no sound'",
         "silent",
         {"enlist", "tinsel", "inlets"}},
        {English, "Usain Bolt's 100 m world record time, set in Berlin in 2009",
         "9.58 seconds",
         {"9.63 seconds", "9.69 seconds", "9.74 seconds"}},
        {English, "What does the abbreviation CPU stand for?",
         "Central Processing Unit",
         {"Central Program Utility", "Computer Personal Unit", "Core Power Unit"}},
        {English, "Which of these is not a god of Mount Olympus?",
         "Thor",
         {"Zeus", "Apollo", "Poseidon"}},
    }},

    // Level 8: nutrition, epics, history, space flight, physics, data sizes, inventors, geography
    {{
        {Mixed, "Mineral na kailangan ng katawan para makagawa ng hemoglobin",
         "iron",
         {"calcium", "sodium", "potassium"}},
        {Filipino, "Dalagang pinakasalan ni Lam-ang sa epikong 'Biag ni Lam-ang'",
         "Ines Kannoyan",
         {"Namongan", "Maria Makiling", "Urduja"}},
        {Mixed, "Anong taon naganap ang unang EDSA People Power?",
         "1986",
         {"1972", "1983", "2001"}},
        {Mixed, "Pangalan ng lunar module ng Apollo 11 na lumapag sa buwan",
         "Eagle",
         {"COLUMBIA", "Challenger", "Discovery"}},
        {Mixed, "Humigit-kumulang gaano kabilis ang liwanag sa vacuum?",
         "300,000 km/s",
         {"30,000 km/s", "3,000 km/s", "3,000,000 km/s"}},
        {Mixed, "Sa binary na pagbilang, ilang megabyte ang isang gigabyte?",
         "1,024",
         {"512", "2,048", "4,096"}},
        {Mixed, "Imbentor na nakakuha ng patent sa telepono noong 1876",
         "Alexander Graham Bell",
         {"Thomas Edison", "Nikola Tesla", "Guglielmo Marconi"}},
        {English, "In the Bible, who was swallowed by a great fish?  ",
         "Jonah",
         {"Daniel", "Elijah", "Job"}},
        {English, "What is the capital city of Australia?",
         "Canberra",
         {"Sydney", "Melbourne", "Perth"}},
        {English, "Who won the first FIFA World Cup in 1930?",
         "Uruguay",
         {"Argentina", "Brazil", "Italy"}},
    }},

    // Level 9: nutrition, history, space flight, physics, epics, the Bible, records, technology
    {{
        {Mixed, "Kakulangan sa bitaminang ito ang sanhi ng night blindness",
         "Vitamin A",
         {"Vitamin B12", "Vitamin C", "Vitamin D"}},
        {Filipino, "Petsa ng Labanan sa Mactan",
         "Abril 27, 1521",
         {"Marso 16, 1521", "Marso 31, 1521", "Mayo 1, 1521"}},
        {Mixed, "Istasyong pangkalawakan na unang tinirhan ng mga astronaut noong Nobyembre 2000",
         "International Space Station",
         {"Mir", "Skylab", "Tiangong"}},
        {Filipino, "Pagbaluktot ng liwanag sa pagtawid nito mula sa hangin papunta sa tubig",
         "refraction",
         {"reflection", "diffraction", "absorption"}},
        {Filipino, "Ang 'Hinilawod' ay epiko ng anong isla?",
         "Panay",
         {"Mindoro", "Samar", "Bohol"}},
        {English, "According to Genesis, on which day of creation did God rest?",
         "seventh",
         {"sixth", "first", "eighth"}},
        {English, "Olympics where Bob Beamon long-jumped 8.90 m for a world record",
         "Mexico City 1968",
         {"Tokyo 1964", "Munich 1972", "Rome 1960"}},
        {English, "Which language did Guido van Rossum create?",
         "Python",
         {"Java", "Ruby", "Perl"}},
        {English, " Who invented the World Wide Web at CERN in 1989?",
         "Tim Berners-Lee",
         {"Vint Cerf", "Bill Gates", "Steve Jobs"}},
        {English, "What is the name of Thor's hammer?",
         "Mjolnir",
         {"Gungnir", "EXCALIBUR", "Draupnir"}},
    }},

    // Level 10: anagrams, epics, history, data sizes, mythology, records, geography, space flight
    {{
        {Filipino, "Ayusin ang mga titik ng 'ILOG': ginagawa natin ito sa banyo",
         "ligo",
         {"gilo", "logi", "goli"}},
        {Filipino, "Rehiyong pinagmulan ng epikong 'Ibalon'",
         "Bikol",
         {"Ilocos", "Kanlurang Kabisayaan", "Cordillera"}},
        {Filipino, "Taon ng pagkakatatag ng Komonwelt ng Pilipinas",
         "1935",
         {"1898", "1941", "1946"}},
        {Mixed, "Alin ang pinakamalaking yunit ng data sa mga ito?",
         "exabyte",
         {"petabyte", "terabyte", "gigabyte"}},
        {Filipino, "Kataas-taasang diyos sa mitolohiyang Tagalog",
         "Bathala",
         {"Mayari", "Apolaki", "Tala"}},
        {English, "Gold medals won by Jesse Owens at the 1936 Berlin Olympics",
         "4",
         {"2", "3", "5"}},
        {English, "What is the smallest country in the world by area?",
         "Vatican City",
         {"Monaco ", "San Marino", "Liechtenstein"}},
        {English, "In which year was the first iPhone released?",
         "2007",
         {"2005", "2008", "2010"}},
        {English, "What was the first artificial satellite?",
         "Sputnik 1",
         {"Vostok 1", "Explorer 1", "Luna 1"}},
        {English, "Approximate acceleration due to gravity at the Earth's surface",
         "9.8 m/s^2",
         {"1.6 m/s^2", "3.0 m/s^2", "98 m/s^2"}},
    }},

    // Level 11: zoology, a percentage problem, nutrition, epics, history, geography, inventors
    {{
        {Mixed, "Ayon sa karaniwang binabanggit, ilang lente mayroon ang bawat compound eye ng isang adult dragonfly?",
         "28,000",
         {"28,500", "27,500", "27,000"}},
        {Mixed, "P2,500 ang sapatos at may 20% discount. Magkano ang babayaran mo?",
         "P2,000",
         {"P500", "P2,250", "P2,480"}},
        {Mixed, "Ang thiamine, na ang kakulangan ay sanhi ng beriberi, ay kilala rin bilang _____",
         "Vitamin B1",
         {"Vitamin B2", "Vitamin B3", "Vitamin B12"}},
        {Filipino, "Ang 'Darangen' ay epiko ng mga _____",
         "Maranao",
         {"Tausug", "Ifugao", "Manobo"}},
        {Filipino, "Sino ang sumulat ng 'Kartilya ng Katipunan'?",
         "Emilio Jacinto",
         {"Apolinario Mabini", "Marcelo H. del Pilar", "Graciano Lopez Jaena"}},
        {Filipino, "Ano ang pinakamalawak na lawa sa Pilipinas?",
         "Lawa ng Laguna",
         {"Lawa ng Lanao", "Lawa ng Taal", "Lawa ng Buhi"}},
        {English, "Which book of the New Testament comes right after the four Gospels?",
         "Acts of the Apostles",
         {"Romans", "Revelation", "Hebrews"}},
        {English, "Swedish chemist who patented dynamite in 1867",
         "Alfred Nobel",
         {"Anders Celsius", "Carl Linnaeus", "Jons Berzelius"}},
        {English, "How many bits make up an IPv4 address?",
         "32",
         {"16", "64", "128"}},
        {English, "First person to run a mile in under four minutes, in 1954",
         "Roger Bannister",
         {"John Landy", "Jim Ryun", "Sebastian Coe"}},
    }},

    // Level 12: zoology, medicine, the Seven Wonders, literature, geometry, capitals, music,
    // a fraternity
    {{
        {Mixed, "Ilang puso mayroon ang isang octopus?",
         "3",
         {"1", "2", "8"}},
        {Mixed, "Anong organ ang gumagawa ng insulin?",
         "lapay",
         {"atay", "apdo", "pali"}},
        {Mixed, "Alin sa Seven Wonders of the Ancient World ang tanging nakatayo pa hanggang ngayon?",
         "Great Pyramid of Giza",
         {"Hanging Gardens of Babylon", "Colossus of Rhodes", "Lighthouse of Alexandria"}},
        {English, "Who wrote 'Paradise Lost'?",
         "John Milton",
         {"Dante Alighieri", "Geoffrey Chaucer", "Edmund Spenser"}},
        {English, "How many diagonals does a convex octagon have?",
         "20",
         {"16", "24", "28"}},
        {English, "Name for the feat of climbing the highest peak on every continent",
         "Seven Summits",
         {"Eight-thousanders", "Triple Crown", "Great Traverse"}},
        {English, "Which city replaced Yangon as the capital of Myanmar in the 2000s?",
         "Naypyidaw",
         {"Mandalay", "Bago", "Mawlamyine"}},
        {English, "How many keys does a standard modern piano have?",
         "88",
         {"76", "84", "92"}},
        {English, "Main taxonomic rank between order and genus",
         "family",
         {"class", "phylum", "species"}},
        {English, "Which service fraternity was founded in 1925 at Lafayette College in Pennsylvania?",
         "Alpha Phi Omega",
         {"Upsilon Sigma Phi", "Tau Gamma Phi", "Phi Beta Kappa"}},
    }},

    // Level 13: music, zoology, medicine, mountaineering, literature, geometry, wonders, calculus
    {{
        {English, "A solo vocal piece in an opera",
         "Aria",
         {"opus", "comic", "recital"}},
        {Mixed, "Mammal na may pinakamatagal na pagbubuntis, mga 22 buwan",
         "elephant",
         {"giraffe", "whale", "rhinoceros"}},
        {Filipino, "Bahagi ng utak na kumokontrol sa balanse at koordinasyon ng galaw",
         "cerebellum",
         {"medulla oblongata", "hypothalamus", "frontal lobe"}},
        {Filipino, "Taas ng Mount Everest na magkasamang inihayag ng Nepal at China noong Disyembre 2020, batay sa pagsukat ng Nepal noong 2019 at ng China noong 2020",
         "8,848.86 m",
         {"8,611 m", "8,586 m", "8,516 m"}},
        {English, "Who guides Dante through Hell in the 'Divine Comedy'?",
         "Virgil",
         {"Homer", "Ovid", "Horace"}},
        {English, "What is the sum of the interior angles of a convex decagon?",
         "1,440 degrees",
         {"1,260 degrees", "1,620 degrees", "1,800 degrees"}},
        {English, "Greek writers listed Seven Wonders of the Ancient World. Which of them was a huge seated figure of gold and ivory, made by the sculptor Phidias for the temple at Olympia?",
         "Statue of Zeus",
         {"Colossus of Rhodes", "Temple of Artemis", "Mausoleum at Halicarnassus"}},
        {English, "What is the capital of the Himalayan kingdom of Bhutan?",
         "Thimphu",
         {"Paro", "Kathmandu", "Dhaka"}},
        {English, "The genus name of the Philippine eagle, Pithecophaga, literally means what?",
         "monkey-eater",
         {"sky king", "forest hunter", "great eagle"}},
        {English, "What is the derivative of x^3 with respect to x?",
         "3x^2",
         {"x^2", "3x", "x^4/4"}},
    }},

    // Level 14: a decoding puzzle, calculus, zoology, medicine, music, literature, capitals, taxonomy
    {{
        {English, "Decoding puzzle: in a secret code every letter is replaced by the letter three places after it in the alphabet, so A becomes D, B becomes E and C becomes F, while X, Y and Z wrap around to A, B and C. A coded message arrives that reads KDOLPDZ. Which Filipino word was written before it was coded?",
         "halimaw",
         {"kalabaw", "malinaw", "halaman"}},
        {English, "What is the limit of sin(x)/x as x approaches 0 (x in radians)?",
         "1",
         {"0", "infinity", "undefined"}},
        {Mixed, "Kahit tinatawag itong 'Mexican walking fish', ang axolotl ay talagang isang uri ng...",
         "salamander",
         {"fish", "lizard", "frog"}},
        {Mixed, "Ang 'Koplik spots' sa loob ng bibig ay maagang palatandaan ng anong sakit?",
         "tigdas",
         {"bulutong-tubig", "beke", "dengue"}},
        {Mixed, "Ilang magkakaibang nota mayroon ang chromatic scale sa isang octave?",
         "12",
         {"7", "8", "10"}},
        {English, "Who wrote 'The Brothers Karamazov'?",
         "Fyodor Dostoevsky",
         {"Leo Tolstoy", "Anton Chekhov", "Ivan Turgenev"}},
        {English, "What is the second-highest mountain on Earth?",
         "K2",
         {"Kangchenjunga", "Lhotse", "Makalu"}},
        {English, "What is the capital of Burkina Faso?",
         "Ouagadougou",
         {"Bamako", "Niamey", "Bobo-Dioulasso"}},
        {English, "Humans belong to the genus Homo. To which family does this genus belong?",
         "Hominidae",
         {"Hylobatidae", "Cercopithecidae", "Lemuridae"}},
        {English, "A regular polyhedron bounded by twenty equilateral triangles",
         "icosahedron",
         {"dodecahedron", "octahedron", "tetrahedron"}},
    }},
}};
// clang-format on

} // namespace

// Gives access to the one shared table without copying it. The bank is indexed by level, then by
// question number, and levels 0..14 hold ten entries each, which matches the 0..9 that Game draws.
// A change to the number of questions per level has to go together with those draws, and one to
// the number of levels with the ladder's fifteen rungs. Game calls this for each new game and
// copies the texts into its own tables, so nothing done to the game state reaches the bank.
const Bank& BuiltInBank()
{
    // The reference stays valid for the whole run, and so do the texts, since the views in the
    // bank point at string literals and at the digit arrays above. The bank is a compile-time
    // constant and therefore complete before any code runs, so the call has no initialisation
    // order to respect. Stray spaces in a text do not upset the verdict: the tag of the right
    // choice and the answer it is compared with are both taken from the same stored string.
    return kBank;
}

} // namespace yamanero
