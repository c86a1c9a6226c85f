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

constexpr Digits kCallInRight = CallInDigits();

constexpr Digits Rearranged(const DigitOrder& order)
{
    Digits out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = kCallInRight[order[i]];
    return out;
}

// The prefix stays, a slip of the eye swaps digits further on.
constexpr Digits kCallInWrong0 = Rearranged({0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10});
constexpr Digits kCallInWrong1 = Rearranged({0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10});
constexpr Digits kCallInWrong2 = Rearranged({0, 1, 2, 3, 4, 8, 9, 10, 5, 6, 7});

constexpr std::string_view View(const Digits& digits)
{
    return {digits.data(), digits.size()};
}

static_assert(View(kCallInWrong0) != View(kCallInRight) && View(kCallInWrong1) != View(kCallInRight)
                  && View(kCallInWrong2) != View(kCallInRight),
              "every shuffled call-in number must differ from the real one");
static_assert(View(kCallInWrong0) != View(kCallInWrong1) && View(kCallInWrong0) != View(kCallInWrong2)
                  && View(kCallInWrong1) != View(kCallInWrong2),
              "the shuffled call-in numbers must differ from each other");

// ---------------------------------------------------------------------------------------------
// The bank: per entry the question, the right answer, then the three wrong answers in slot
// order. Every text is kept exactly as written, spaces included. The trailing comment tells the
// language of the question: fil (Filipino), mix (Filipino with English), en (English).

// One entry per block, kept as written rather than as the formatter would pack it.
// clang-format off
constexpr Bank kBank = {{
    // Level 0: everyday Pinoy life - vehicles, food, folk songs, TV comedy, fast food, wordplay
    {{
        {"Ito ay isang sasakyang may tatlong gulong",  // fil
         "tricycle",
         {"10-wheeler truck", "kotse", "jeepney"}},
        {"Karwaheng hinihila ng kabayo sa Intramuros",  // fil
         "kalesa",
         {"padyak", "habal-habal", "bangka"}},
        {"Ang sinigang ay karaniwang pinaaasim ng _____",  // fil
         "sampalok",
         {"asukal", "patis", "toyo"}},
        {"Alin ang HINDI binanggit sa awiting 'Bahay Kubo'?",  // fil
         "ampalaya",
         {"singkamas", "patola", "labanos"}},
        {"Leron, leron sinta, buko ng _____",  // fil
         "papaya",
         {"mangga", "niyog", "saging"}},
        {"Gumanap bilang John Puruntong sa sitcom na 'John en Marsha'",  // mix
         "Dolphy",
         {"Fernando Poe Jr.", "Vic Sotto", "Joey de Leon"}},
        {"Kilalang lasa ng Pinoy-style spaghetti sa fast food",  // mix
         "matamis",
         {"mapait", "maalat", "maanghang"}},
        {"Sektor na kinakatawan ng ACT Teachers Party-list",  // mix
         "mga guro",
         {"mga magsasaka", "mga tsuper", "mga mangingisda"}},
        {"Kung ang 'lodi' ay 'idol' na binaligtad, ano ang 'petmalu'?",  // mix
         "malupit",
         {"mapait", "malamig", "maputi"}},
        {"Aling salita ang pareho pa rin ang basa kahit baligtarin?",  // fil
         "ama",
         {"ina", "anak", "lola"}},
    }},

    // Level 1: household things, clothing, the anthem, a riddle, a slogan, easy sports and heroes
    {{
        {"Ilang gilid mayroon ang isang hexagon?",  // mix
         "6",
         {"5", "7", "8"}},
        {"Lalagyan ng inuming tubig na gawa sa luwad",  // fil
         "banga",
         {"kawali", "sandok", "bilao"}},
        {"Pormal na damit panlalaki na gawa sa pinya o jusi",  // fil
         "barong Tagalog",
         {"baro't saya", "terno", "bahag"}},
        {"Ano ang pambansang awit ng Pilipinas?",  // fil
         "Lupang Hinirang",
         {"Bayan Ko", "Pilipinas Kong Mahal", "Ako ay Pilipino"}},
        {"Bugtong: May ngipin pero hindi nangangagat, sa buhok lang dumadaan.",  // fil
         "suklay",
         {"gunting", "sipilyo", "panyo"}},
        {"'Puting ngipin, mabangong hininga, buong araw!' Anong produkto ito?",  // mix
         "toothpaste",
         {"shampoo", "sabong panlaba", "lotion"}},
        {"Ilang manlalaro ng bawat koponan ang nasa court sa PBA?",  // mix
         "5",
         {"4", "6", "7"}},
        {"Vegetable that makes Popeye strong",  // en
         "spinach ",
         {"broccoli", "carrots", "cabbage"}},
        {"Who wrote 'Noli Me Tangere'?",  // en
         "Jose Rizal",
         {"Andres Bonifacio", "Apolinario Mabini", "Emilio Aguinaldo"}},
        {"Manny Pacquiao is an eight-division world champion in this sport",  // en
         "boxing",
         {"billiards", "bowling", "chess"}},
    }},

    // Level 2: the call-in number, geometry, household things, the anthem, a riddle, a slogan
    {{
        {"Ano ang call-in number na nakasulat sa ibaba ng screen?",  // mix
         View(kCallInRight),
         {View(kCallInWrong0), View(kCallInWrong1), View(kCallInWrong2)}},
        {"Ilang digri ang kabuuan ng mga anggulo ng tatsulok?",  // fil
         "180",
         {"90", "270", "360"}},
        {"Bilog at malapad na hinabing kawayan na pantahip ng bigas",  // fil
         "bilao",
         {"banig", "salakot", "duyan"}},
        {" Sa anong bahagi ng katawan isinusuot ang salakot?",  // fil
         "ulo",
         {"paa", "baywang", "leeg"}},
        {"Sa anong wika unang isinulat ang titik ng 'Lupang Hinirang'?",  // fil
         "Kastila",
         {"Tagalog", "Ingles", "Latin"}},
        {"Bugtong: May mukha pero walang bibig, may kamay pero hindi makahawak.",  // fil
         "orasan",
         {"salamin", "kalendaryo", "telepono"}},
        {"Produktong may slogan na 'Isang patak lang, kumikinang na ang plato!'",  // mix
         "dishwashing liquid",
         {"fabric conditioner", "shampoo", "floor wax"}},
        {"Year Philippine independence was proclaimed in Kawit, Cavite",  // en
         "1898",
         {"1896", "1946", "1872"}},
        {"How many players does a football (soccer) team field at kick-off?",  // en
         "11",
         {"9", "10", "12"}},
        {"Cartoon sponge who lives in a pineapple under the sea",  // en
         "SpongeBob SquarePants",
         {"Patrick Star", "Squidward Tentacles", "Sandy Cheeks"}},
    }},

    // Level 3: politics and history, geometry, a riddle, clothing, the anthem, celebrities, sports
    {{
        {"Ilang taon ang termino ng Pangulo ayon sa Konstitusyon ng 1987?",  // fil
         "6",
         {"4", "5", "8"}},
        {"Siya ang kinikilalang 'Supremo' ng Katipunan",  // fil
         "Andres Bonifacio",
         {"Jose Rizal", "Emilio Aguinaldo", "Apolinario Mabini"}},
        {"Tatsulok na magkakasinghaba ang tatlong gilid",  // mix
         "EQUILATERAL",
         {"scalene", "obtuse", "right"}},
        {"Bugtong: Isa ang mata pero bulag, tumutusok pero hindi nangangagat.",  // fil
         "karayom",
         {"pako", "aspili", "gunting"}},
        {"Ang matataas na manggas ng terno ay tinatawag na _____",  // mix
         "butterfly sleeves",
         {"bell sleeves", "cap sleeves", "raglan sleeves"}},
        {"Sino ang kompositor ng 'Lupang Hinirang'?",  // fil
         "Julian Felipe",
         {"Jose Palma", "Lucio San Pedro", "Nicanor Abelardo"}},
        {"Pilipinang nanalo ng Tony Award noong 1991 para sa 'Miss Saigon'",  // mix
         "Lea Salonga",
         {"Regine Velasquez", "Sharon Cuneta", "Nora Aunor "}},
        {"Seconds on a full FIBA shot clock",  // en
         "24",
         {"20", "30", "35"}},
        {"What is the name of Charlie Brown's dog?",  // en
         "Snoopy",
         {"Garfield", "Odie", "Scooby-Doo"}},
        {"Which one does not belong: square, triangle, pentagon, cube",  // en
         "cube",
         {"square", "triangle", "pentagon"}},
    }},

    // Level 4: chemistry, pageants, coins, traditional games, astronomy, diseases, birthstones
    {{
        {"Chemical symbol of the element gold",  // en
         "Au",
         {"Ag", "G", "Go"}},
        {"Unang Pilipinang nanalo ng Miss Universe, noong 1969",  // fil
         "Gloria Diaz",
         {"Margie Moran", "Pia Wurtzbach", "Catriona Gray"}},
        {"Bayaning nakalarawan sa isang-pisong barya",  // fil
         "Jose Rizal",
         {"Andres Bonifacio", "Apolinario Mabini", "Emilio Aguinaldo"}},
        {"Larong tinatalon ang mga kahong iginuhit sa lupa, gamit ang pamato",  // fil
         "piko",
         {"patintero", "tumbang preso", "sipa"}},
        {"Sa tumbang preso, ano ang pinatutumba gamit ang tsinelas?",  // fil
         "lata",
         {"bola", "holen", "bao"}},
        {"Ano ang pinakamalaking planeta sa solar system?",  // mix
         "Jupiter",
         {"Saturn", "Neptune", "Uranus"}},
        {"Anong uri ng lamok ang nagdadala ng dengue?",  // fil
         "Aedes",
         {"Anopheles", "Culex", "Mansonia"}},
        {"Ano ang birthstone ng mga isinilang sa Abril?",  // mix
         "diamond",
         {"ruby", "emerald", "garnet"}},
        {"Sino ang Pangulo nang ideklara ang Martial Law noong 1972? ",  // mix
         "Ferdinand Marcos",
         {"Diosdado Macapagal", "Carlos P. Garcia", "Ramon Magsaysay"}},
        {"Chance of two heads when a fair coin is tossed twice",  // en
         "1/4",
         {"1/2", "1/3", "3/4"}},
    }},

    // Level 5: comics, coins, traditional games, office holders, chemistry, diseases, authors
    {{
        {"Ang lumikha kay Darna, ang tanyag na superheroine ng komiks",  // mix
         "Mars Ravelo",
         {"Francisco V. Coching", "Pablo S. Gomez", "Larry Alcala"}},
        {"Ano ang nilulunok ni Narda para maging si Darna?",  // fil
         "bato",
         {"perlas", "singsing", "susi"}},
        {"Ano ang ibig sabihin ng 'BSP', ang naglalabas ng ating mga barya?",  // fil
         "Bangko Sentral ng Pilipinas",
         {"Bangko ng Salapi ng Pilipinas", "Bangko Sentral ng Pamahalaan", "Bureau of Silver and Pesos"}},
        {"Larong Pinoy kung saan humaharang ang mga taya sa mga guhit sa lupa",  // fil
         "PATINTERO",
         {"luksong baka", "sipa", "piko"}},
        {"Unang babaeng Pangulo ng Pilipinas, noong 1986",  // fil
         "Corazon Aquino",
         {"Gloria Macapagal-Arroyo", "Imelda Marcos", "Miriam Defensor Santiago"}},
        {" Ano ang chemical symbol ng sodium?",  // mix
         "Na",
         {"So", "Sd", "S"}},
        {"Anong planeta ang tinaguriang 'Red Planet'?",  // mix
         "Mars",
         {"Venus", "Jupiter", "Mercury"}},
        {"Sakit na dulot ng kakulangan sa Vitamin C, karaniwan noon sa mga mandaragat",  // mix
         "scurvy",
         {"rickets", "beriberi", "pellagra"}},
        {"Author of the awit 'Florante at Laura'",  // en
         "Francisco Balagtas",
         {"Jose Rizal", "Severino Reyes", "Lope K. Santos"}},
        {"What is the birthstone for May?",  // en
         "emerald",
         {"ruby", "opal", "topaz"}},
    }},

    // Level 6: pageants, sports legends, comics, probability, chemistry, astronomy, office holders
    {{
        {"Taon ng pagkapanalo ni Pia Wurtzbach sa Miss Universe",  // fil
         "2015",
         {"2013", "2016", "2018"}},
        {"Bukod sa 'Bata', ano pa ang tanyag na bansag sa bilyaristang si Efren Reyes?",  // fil
         "The Magician",
         {"The Professor", "The Hitman", "The Rocket"}},
        {"Sino ang lumikha ng 'Pugad Baboy'?",  // fil
         "Pol Medina Jr.",
         {"Larry Alcala", "Nonoy Marcelo", "Mars Ravelo"}},
        {"Tsansang lumabas ang 5 o 6 sa isang hagis ng iisang die",  // mix
         "1/3",
         {"1/2", "1/6", "2/3"}},
        {"Ang 'Fe' sa periodic table ay simbolo ng _____",  // mix
         "iron",
         {"fluorine", "fermium", "francium"}},
        {"Humigit-kumulang ilang minuto bago umabot sa Earth ang sikat ng araw?",  // mix
         "8",
         {"1", "24", "60"}},
        {"Anong organ ang inaatake ng hepatitis?",  // fil
         "atay",
         {"baga", "bato", "puso"}},
        {"Pangulong namatay  sa pagbagsak ng eroplano noong 1957",  // fil
         "Ramon Magsaysay",
         {"Manuel Roxas", "Elpidio Quirino", "Carlos P. Garcia"}},
        {"Who wrote the novel 'Moby-Dick'?",  // en
         "Herman Melville",
         {"Mark Twain", "Charles Dickens", "Jules Verne"}},
        {"Garnet is the traditional birthstone for which month?",  // en
         "January",
         {"February", "March", "October"}},
    }},

    // Level 7: nutrition, history, space flight, physics, the Bible, anagrams, records, myths
    {{
        {"Bitaminang nagagawa ng balat kapag nasisikatan ng araw",  // fil
         "Vitamin D",
         {"Vitamin A", "Vitamin C", "Vitamin K"}},
        {"Taon ng pagdating ni Magellan sa Pilipinas",  // fil
         "1521 ",
         {"1565", "1492", "1543"}},
        {"Sino ang unang taong nakarating sa kalawakan?",  // fil
         "Yuri Gagarin",
         {"Neil Armstrong", "Alan Shepard", "John Glenn"}},
        {"Ano ang SI unit ng puwersa?",  // mix
         "newton",
         {"joule", "watt", "pascal"}},
        {"Sa Bibliya, sino ang gumawa ng arko bago ang malaking baha?",  // fil
         "Noe",
         {"Moises", "Abraham", "Jonas"}},
        {"Ano ang pinakamahabang ilog sa Pilipinas?",  // fil
         "Cagayan River",
         {"Pasig River", "Agusan River", "Pampanga River"}},
        {"Anagram of LISTEN meaning 'making no sound'",  // en
         "silent",
         {"enlist", "tinsel", "inlets"}},
        {"Usain Bolt's 100 m world record time, set in Berlin in 2009",  // en
         "9.58 seconds",
         {"9.63 seconds", "9.69 seconds", "9.74 seconds"}},
        {"What does the abbreviation CPU stand for?",  // en
         "Central Processing Unit",
         {"Central Program Utility", "Computer Personal Unit", "Core Power Unit"}},
        {"Which of these is not a god of Mount Olympus?",  // en
         "Thor",
         {"Zeus", "Apollo", "Poseidon"}},
    }},

    // Level 8: nutrition, epics, history, space flight, physics, data sizes, inventors, geography
    {{
        {"Mineral na kailangan ng katawan para makagawa ng hemoglobin",  // mix
         "iron",
         {"calcium", "sodium", "potassium"}},
        {"Dalagang pinakasalan ni Lam-ang sa epikong 'Biag ni Lam-ang'",  // fil
         "Ines Kannoyan",
         {"Namongan", "Maria Makiling", "Urduja"}},
        {"Anong taon naganap ang unang EDSA People Power?",  // mix
         "1986",
         {"1972", "1983", "2001"}},
        {"Pangalan ng lunar module ng Apollo 11 na lumapag sa buwan",  // mix
         "Eagle",
         {"COLUMBIA", "Challenger", "Discovery"}},
        {"Humigit-kumulang gaano kabilis ang liwanag sa vacuum?",  // mix
         "300,000 km/s",
         {"30,000 km/s", "3,000 km/s", "3,000,000 km/s"}},
        {"Ilang megabyte ang isang gigabyte kung binary ang bilang?",  // mix
         "1,024",
         {"512", "2,048", "4,096"}},
        {"Imbentor na nakakuha ng patent sa telepono noong 1876",  // fil
         "Alexander Graham Bell",
         {"Thomas Edison", "Nikola Tesla", "Guglielmo Marconi"}},
        {"In the Bible, who was swallowed by a great fish?  ",  // en
         "Jonah",
         {"Daniel", "Elijah", "Job"}},
        {"What is the capital city of Australia?",  // en
         "Canberra",
         {"Sydney", "Melbourne", "Perth"}},
        {"Who won the first FIFA World Cup in 1930?",  // en
         "Uruguay",
         {"Argentina", "Brazil", "Italy"}},
    }},

    // Level 9: nutrition, history, space flight, physics, epics, the Bible, records, technology
    {{
        {"Kakulangan sa bitaminang ito ang sanhi ng night blindness",  // mix
         "Vitamin A",
         {"Vitamin B12", "Vitamin C", "Vitamin D"}},
        {"Petsa ng Labanan sa Mactan",  // fil
         "Abril 27, 1521",
         {"Marso 16, 1521", "Marso 31, 1521", "Mayo 1, 1521"}},
        {"Space station na unang tinirhan ng mga astronaut noong Nobyembre 2000",  // mix
         "International Space Station",
         {"Mir", "Skylab", "Tiangong"}},
        {"Pagbaluktot ng liwanag sa pagtawid nito mula sa hangin papunta sa tubig",  // mix
         "refraction",
         {"reflection", "diffraction", "absorption"}},
        {"Ang 'Hinilawod' ay epiko ng anong isla?",  // fil
         "Panay",
         {"Mindoro", "Samar", "Bohol"}},
        {"According to Genesis, on which day of creation did God rest?",  // en
         "seventh",
         {"sixth", "first", "eighth"}},
        {"Olympics where Bob Beamon long-jumped 8.90 m for a world record",  // en
         "Mexico City 1968",
         {"Tokyo 1964", "Munich 1972", "Rome 1960"}},
        {"Which language did Guido van Rossum create?",  // en
         "Python",
         {"Java", "Ruby", "Perl"}},
        {" Who invented the World Wide Web at CERN in 1989?",  // en
         "Tim Berners-Lee",
         {"Vint Cerf", "Bill Gates", "Steve Jobs"}},
        {"What is the name of Thor's hammer?",  // en
         "Mjolnir",
         {"Gungnir", "EXCALIBUR", "Draupnir"}},
    }},

    // Level 10: anagrams, epics, history, data sizes, mythology, records, geography, space flight
    {{
        {"Ayusin ang mga titik ng 'ILOG': ginagawa natin ito sa banyo",  // fil
         "ligo",
         {"hilamos", "sipilyo", "gilo"}},
        {"Rehiyong pinagmulan ng epikong 'Ibalon'",  // fil
         "Bikol",
         {"Ilocos", "Panay", "Cordillera"}},
        {"Taon ng pagkakatatag ng Komonwelt ng Pilipinas",  // fil
         "1935",
         {"1898", "1941", "1946"}},
        {"Alin ang pinakamalaking yunit ng data sa mga ito?",  // mix
         "exabyte",
         {"petabyte", "terabyte", "gigabyte"}},
        {"Kataas-taasang diyos sa mitolohiyang Tagalog",  // fil
         "Bathala",
         {"Mayari", "Apolaki", "Tala"}},
        {"Gold medals won by Jesse Owens at the 1936 Berlin Olympics",  // en
         "4",
         {"2", "3", "5"}},
        {"What is the smallest country in the world by area?",  // en
         "Vatican City",
         {"Monaco ", "San Marino", "Liechtenstein"}},
        {"In which year was the first iPhone released?",  // en
         "2007",
         {"2005", "2008", "2010"}},
        {"What was the first artificial satellite?",  // en
         "Sputnik 1",
         {"Vostok 1", "Explorer 1", "Luna 1"}},
        {"Approximate acceleration due to gravity at the Earth's surface",  // en
         "9.8 m/s^2",
         {"1.6 m/s^2", "3.0 m/s^2", "98 m/s^2"}},
    }},

    // Level 11: zoology, a percentage problem, nutrition, epics, history, geography, inventors
    {{
        {"Ayon sa karaniwang binabanggit, ilang lente mayroon ang bawat compound eye ng isang adult dragonfly?",  // mix
         "28,000",
         {"28,500", "27,500", "27,000"}},
        {"P2,500 ang sapatos at may 20% discount. Magkano ang babayaran mo?",  // fil
         "P2,000",
         {"P500", "P2,250", "P2,480"}},
        {"Ang thiamine, na ang kakulangan ay sanhi ng beriberi, ay kilala rin bilang _____",  // mix
         "Vitamin B1",
         {"Vitamin B2", "Vitamin B3", "Vitamin B12"}},
        {"Ang 'Darangen' ay epiko ng mga _____",  // fil
         "Maranao",
         {"Tausug", "Ifugao", "Manobo"}},
        {"Sino ang sumulat ng 'Kartilya ng Katipunan'?",  // fil
         "Emilio Jacinto",
         {"Apolinario Mabini", "Marcelo H. del Pilar", "Graciano Lopez Jaena"}},
        {"Ano ang pinakamalawak na lawa sa Pilipinas?",  // fil
         "Laguna de Bay",
         {"Lake Lanao", "Taal Lake", "Lake Buhi"}},
        {"Which book of the New Testament comes right after the four Gospels?",  // en
         "Acts of the Apostles",
         {"Romans", "Revelation", "Hebrews"}},
        {"Swedish chemist who patented dynamite in 1867",  // en
         "Alfred Nobel",
         {"Anders Celsius", "Carl Linnaeus", "Jons Berzelius"}},
        {"How many bits make up an IPv4 address?",  // en
         "32",
         {"16", "64", "128"}},
        {"First person to run a mile in under four minutes, in 1954",  // en
         "Roger Bannister",
         {"John Landy", "Jim Ryun", "Sebastian Coe"}},
    }},

    // Level 12: zoology, medicine, the Seven Wonders, literature, geometry, capitals, music
    {{
        {"Ilang puso mayroon ang isang octopus?",  // fil
         "3",
         {"1", "2", "8"}},
        {"Anong organ ang gumagawa ng insulin?",  // mix
         "lapay",
         {"atay", "apdo", "pali"}},
        {"Ang nag-iisa sa Seven Wonders of the Ancient World na nakatayo pa hanggang ngayon",  // mix
         "Great Pyramid of Giza",
         {"Hanging Gardens of Babylon", "Colossus of Rhodes", "Lighthouse of Alexandria"}},
        {"Who wrote 'Paradise Lost'?",  // en
         "John Milton",
         {"Dante Alighieri", "Geoffrey Chaucer", "Edmund Spenser"}},
        {"How many diagonals does a convex octagon have?",  // en
         "20",
         {"16", "24", "28"}},
        {"Name for the feat of climbing the highest peak on every continent",  // en
         "Seven Summits",
         {"Eight-thousanders", "Triple Crown", "Great Traverse"}},
        {"Which city replaced Yangon as the capital of Myanmar in the 2000s?",  // en
         "Naypyidaw",
         {"Mandalay", "Bago", "Mawlamyine"}},
        {"How many keys does a standard modern piano have?",  // en
         "88",
         {"76", "84", "92"}},
        {"Main taxonomic rank between order and genus",  // en
         "family",
         {"class", "phylum", "species"}},
        {"What is the only mammal capable of true, sustained flight?",  // en
         "bat",
         {"flying squirrel", "sugar glider", "colugo"}},
    }},

    // Level 13: music, zoology, medicine, mountaineering, literature, geometry, wonders, calculus
    {{
        {"A solo vocal piece in an opera",  // en
         "Aria",
         {"opus", "comic", "recital"}},
        {"Mammal na may pinakamatagal na pagbubuntis, mga 22 buwan",  // mix
         "elephant",
         {"giraffe", "whale", "rhinoceros"}},
        {"Bahagi ng utak na kumokontrol sa balanse at koordinasyon ng galaw",  // mix
         "cerebellum",
         {"medulla oblongata", "hypothalamus", "frontal lobe"}},
        {"Taas ng Mount Everest ayon sa pagsukat ng Nepal at China noong 2020",  // mix
         "8,848.86 m",
         {"8,611 m", "8,586 m", "8,516 m"}},
        {"Who guides Dante through Hell in the 'Divine Comedy'?",  // en
         "Virgil",
         {"Homer", "Ovid", "Horace"}},
        {"What is the sum of the interior angles of a convex decagon?",  // en
         "1,440 degrees",
         {"1,260 degrees", "1,620 degrees", "1,800 degrees"}},
        {"Greek writers listed Seven Wonders of the Ancient World. Which of them was a huge seated figure of gold and ivory, made by the sculptor Phidias for the temple at Olympia?",  // en
         "Statue of Zeus",
         {"Colossus of Rhodes", "Temple of Artemis", "Mausoleum at Halicarnassus"}},
        {"What is the capital of the Himalayan kingdom of Bhutan?",  // en
         "Thimphu",
         {"Paro", "Kathmandu", "Dhaka"}},
        {"The genus name of the Philippine eagle, Pithecophaga, literally means what?",  // en
         "monkey-eater",
         {"sky king", "forest hunter", "great eagle"}},
        {"What is the derivative of x^3 with respect to x?",  // en
         "3x^2",
         {"x^2", "3x", "x^4/4"}},
    }},

    // Level 14: a decoding puzzle, calculus, zoology, medicine, music, literature, capitals, taxonomy
    {{
        {"Decoding puzzle: in a secret code every letter is replaced by the letter three places after it in the alphabet, so A becomes D, B becomes E and C becomes F, while X, Y and Z wrap around to A, B and C. A coded message arrives that reads KDOLPDZ. Which Filipino word was written before it was coded?",  // en
         "halimaw",
         {"ngrosgc", "kalimaw", "halaman"}},
        {"What is the limit of sin(x)/x as x approaches 0?",  // en
         "1",
         {"0", "infinity", "undefined"}},
        {"Kahit tinatawag itong 'Mexican walking fish', ang axolotl ay talagang isang uri ng...",  // mix
         "salamander",
         {"fish", "lizard", "frog"}},
        {"Ang 'Koplik spots' sa loob ng bibig ay maagang palatandaan ng anong sakit?",  // mix
         "tigdas",
         {"bulutong-tubig", "beke", "dengue"}},
        {"Ilang magkakaibang nota mayroon ang chromatic scale sa isang octave?",  // mix
         "12",
         {"7", "8", "10"}},
        {"Who wrote 'The Brothers Karamazov'?",  // en
         "Fyodor Dostoevsky",
         {"Leo Tolstoy", "Anton Chekhov", "Ivan Turgenev"}},
        {"What is the second-highest mountain on Earth?",  // en
         "K2",
         {"Kangchenjunga", "Lhotse", "Makalu"}},
        {"What is the capital of Burkina Faso?",  // en
         "Ouagadougou",
         {"Bamako", "Niamey", "Bobo-Dioulasso"}},
        {"Humans belong to the genus Homo. To which family does this genus belong?",  // en
         "Hominidae",
         {"Hylobatidae", "Cercopithecidae", "Lemuridae"}},
        {"A regular polyhedron bounded by twenty equilateral triangles",  // en
         "icosahedron",
         {"dodecahedron", "octahedron", "tetrahedron"}},
    }},
}};
// clang-format on

} // namespace

const Bank& BuiltInBank()
{
    return kBank;
}

} // namespace yamanero
