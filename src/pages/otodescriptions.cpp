/*
 * Turns a condition's name or a picture number into the fixed English paragraph that describes it.
 * The texts stand in a constant table whose position is the picture number, so for a listed
 * condition the page's picture and its text follow from one number. A name first goes through
 * OtoPictures::PictureOf to get that number, then through the table lookup. A name without a
 * number, or a number outside the table, ends as an empty string and not as an error. Nothing here
 * changes at run time, so the page can ask again at each repaint.
 */
#include "pages/otodescriptions.h"

#include "pages/otopictures.h"

#include <iterator>

namespace {

// One paragraph per picture number, in the order of the conditions.
const char* const kParagraphs[] = {
    // 0 Normal tympanic membrane
    "The normal tympanic membrane (TM) a pale, pearly grey, semi-transparent membrane, lies obliquely at the "
    "deep end of the ear canal. The handle of the malleus runs downward and backward from the short (lateral)"
    " process, a small white knob near the top, to the umbo at the centre of the drum. From the umbo a bright"
    " triangular cone of light spreads into the anterior-inferior quadrant. Above the short process lies the "
    "slack pars flaccida; the rest is the taut pars tensa, framed by the whiter fibrous annulus. The drum "
    "moves freely on pneumatic otoscopy.",
    // 1 Red reflex
    "The introduction of a speculum into the ear canal, crying, coughing or vigorous cleaning may flush the "
    "tympanic membrane. The vessels along the handle of the malleus and at the rim dilate and the drum looks "
    "pink or red. Unlike acute otitis media, the landmarks and the light reflex stay visible, the drum is not"
    " bulging and it moves normally.",
    // 2 Exostosis
    "Exostoses appear as discreet, hard, round, smooth swellings of the bony ear canal, covered by thin, "
    "normal skin that looks pale or almost white. They are often multiple and bilateral, arising near the "
    "tympanic annulus from the anterior and posterior walls, and follow repeated exposure to cold water, as "
    "in swimmers and surfers. Small ones cause no symptoms; large ones narrow the canal, trap wax and water "
    "and lead to recurrent otitis externa or a conductive hearing loss.",
    // 3 Foreign body
    "A varied selection of foreign bodies is found in the ear canal, most often in children: beads, small "
    "toys, seeds, cotton wool from buds, pieces of paper and live insects. The object is seen directly on "
    "otoscopy and may hide the drum. Round, smooth objects must not be pushed deeper; removal under direct "
    "vision by an experienced clinician is advised. Check the canal skin and the drum afterwards.",
    // 4 Acute otitis externa
    "Trauma(fingernails, bobby pins, cotton buds), moisture from swimming and loss of the protective wax "
    "allow bacteria, most often Pseudomonas aeruginosa or Staphylococcus aureus, to infect the skin of the "
    "ear canal. The ear itches, then becomes very painful; moving the pinna or pressing the tragus hurts. On "
    "otoscopy the canal skin is red and swollen, narrowing the lumen, with moist, creamy white debris and "
    "discharge. The tympanic membrane may be hard to see; when seen it is usually normal. Hearing is reduced "
    "only when the swelling closes the canal. Diabetic patients need careful follow-up.",
    // 5 Keratosis obturans
    "In this condition of unknown etiology sheets of desquamated keratin collect deep in the bony ear canal "
    "and form a dense white or grey plug, layered like an onion skin. Pressure of the plug widens the canal, "
    "which looks ballooned once it is cleared. The patient, often young, complains of pain and a conductive "
    "hearing loss; the condition is usually bilateral and may go with bronchiectasis or chronic sinusitis.",
    // 6 Otomycosis
    "Otoscopic examination in cases of otomycosis shows a moist ear canal holding fluffy white, cotton-like "
    "masses of fungal hyphae. Aspergillus niger dots the debris with black or grey spores, like wet blotting "
    "paper; Candida gives white, creamy debris. The canal skin beneath is red. Itching, a feeling of fullness"
    " and discharge are the usual complaints. It often follows the use of antibiotic ear drops, swimming, or "
    "life in a hot and humid climate.",
    // 7 Acute otitis media
    "This acute infection of the middle ear, most common in young children, usually follows an upper "
    "respiratory tract infection. Early, the vessels of the tympanic membrane are injected; then pus under "
    "pressure makes the drum red, thick and bulging, the landmarks disappear from view and the light reflex "
    "is lost. Yellow pus may be seen behind the drum. The patient has severe earache, fever and a conductive "
    "hearing loss. If the drum perforates, discharge appears in the canal and the pain eases. Mobility of the"
    " drum is reduced on pneumatic otoscopy.",
    // 8 Serous otitis media
    "In Serous otitis media the tympanic membrane is dull and retracted, and its colour changes to amber, "
    "yellow or grey-blue from the fluid behind it. The handle of the malleus looks short, prominent and "
    "chalky white and the light reflex is distorted. A fine hairline fluid level or air bubbles may be seen "
    "through the drum. Mobility is reduced and the tympanogram is flat. It follows eustachian tube "
    "dysfunction; children present with hearing loss or poor speech.",
    // 9 Tympanostomy tube
    "A tympanostomy tube is often inserted through the anterior-inferior quadrant of the tympanic membrane to"
    " ventilate the middle ear in persistent otitis media with effusion or recurrent acute otitis media. The "
    "tube (grommet) is seen as a small ring with a dark central lumen. Check that it is in place and open, "
    "with no discharge.",
    // 10 Central perforation of the TM
    "Perforations of the pars tensa with a rim of drum all round are central. The pink middle ear mucosa, "
    "often with the promontory, shows through the dark hole; the ear is usually dry and safe.",
    // 11 Healed central perforation
    "When a large perforation heals the new membrane often lacks the middle fibrous layer. This thin, "
    "two-layered (dimeric) area is more transparent than the rest of the drum, sharply outlined and sometimes"
    " retracted, and may be mistaken for a perforation. Pneumatic otoscopy shows it moving more than the "
    "surrounding drum. Hearing is often near normal, but in time the thin area may retract further or break "
    "down again.",
    // 12 Chronic suppurative otitis media
    "Chronic suppurative otitis media is characterized by a persistent central perforation of the pars tensa "
    "with recurrent or continuous mucopurulent discharge from the middle ear. The mucosa seen through the "
    "perforation is red, thick and moist, sometimes with granulations or polyps. There is a conductive "
    "hearing loss of varying degree.",
    // 13 Tympanosclerosis
    "Tympanosclerosis plaques of varing size appear as white, chalky, crescent or horseshoe shaped deposits "
    "in the pars tensa. They are hyaline and calcified scars following recurrent otitis media or grommet "
    "insertion. Plaques in the drum alone rarely affect hearing, even when large, and in that case need no "
    "treatment.",
    // 14 Tympanosclerosis involving the ossicles
    "Tympanosclerotic plaques may also occur in the middle ear, where white chalky masses surround the "
    "ossicles and fix the incus and stapes or the head of the malleus. Seen through a posterior perforation "
    "or a thin drum, the ossicular chain is buried in white deposits. The resulting conductive hearing loss "
    "can be large, and surgery is difficult.",
    // 15 Adhesive (atrophic) otitis media
    "Following long standing eustachian tube obstruction the tympanic membrane becomes thin, atrophic and "
    "retracted, and may stick to the promontory and the ossicles. The drum is then draped like cling film "
    "over the middle ear: the long process of the incus, the stapes and the round window niche show through "
    "it, and the handle of the malleus looks short and rotated inwards. The light reflex is lost. Retraction "
    "pockets may form and collect keratin. Hearing loss is conductive and of varying degree; the drum does "
    "not move on pneumatic otoscopy.",
    // 16 Traumatic perforation
    "These perforations result from a variety of injuries: a slap on the ear, blast, diving or flying "
    "barotrauma, cotton buds or other objects pushed into the canal, and hot welding sparks. The perforation "
    "is usually irregular, slit-like or stellate, with ragged edges turned inwards, and fresh blood or clot "
    "at its margins. Pain, bleeding and hearing loss follow at once; vertigo or a sensorineural loss suggests"
    " inner ear damage. Most small ones heal by themselves within weeks; keep the ear dry, avoid all ear "
    "drops and test the hearing again.",
    // 17 Cholesteatoma
    "A cholesteatoma is a slowing expanding sac of keratinizing squamous epithelium in the middle ear, most "
    "often starting in a retraction pocket of the pars flaccida. Otoscopy shows an attic perforation or "
    "retraction filled with white, pearly keratin debris, often with a scanty, foul smelling discharge. It "
    "erodes bone and ossicles and may cause serious complications; surgical removal is needed.",
};
// Stops the build when the number of paragraphs and pictures differs. A comma left out between two
// entries is no syntax error: C++ joins adjacent string literals, so two paragraphs would become
// one and all later ones would move down a number. The count would then be 17 against 18. A stray
// comma inside a paragraph is caught the same way, as 19. Only the count is checked: two swapped
// paragraphs still compile and show under the wrong condition, so a new entry must stand at the
// position its number in otopictures.cpp names.
static_assert(std::size(kParagraphs) == OtoPictures::kCount);

}

namespace OtoDescriptions {

// The number is used directly as the table index, with no search: 6 gives the paragraph on
// otomycosis, 17 the last one, and 18 or -1 an empty string. The caller gets a QString of its own,
// built anew on each call, so changing the result leaves the table as it was. This is the one
// place that reads the table, which keeps the range check in front of each access.
QString Of(int picture)
{
    // The lower bound is met in ordinary use: PictureOf answers -1 for "None" and for unlisted
    // text, and OfCondition hands that on unchecked, so without this test the element before the
    // table would be read. The cast keeps the comparison signed; against the unsigned result of
    // std::size, a negative number would first turn into a huge one. Taking the limit from the
    // table itself ties it to what can really be indexed.
    if (picture < 0 || picture >= int(std::size(kParagraphs)))
        return QString();
    // Each byte becomes one character, so the paragraphs must keep to Latin-1. A long dash or
    // curly quote saved as UTF-8 would come out as several wrong characters. The source lines of a
    // paragraph are joined with nothing between them, so one side of each join must carry the
    // space, as in "(lateral)" followed by " process"; without it two words would run together.
    return QString::fromLatin1(kParagraphs[picture]);
}

// The page calls this on each repaint, also while a name is being typed into the combo box, so
// unfinished names are normal input and give an empty paragraph. One listed name can be the start
// of another: typing "Tympanosclerosis involving the ossicles" shows paragraph 13 once the first
// word is complete, nothing after the next character, and paragraph 14 when the whole name is
// there.
QString OfCondition(const QString& condition)
{
    // "Cholesteatoma" becomes 17 and then the last paragraph; "cholesteatoma" differs in case,
    // becomes -1 and ends as an empty string.
    return Of(OtoPictures::PictureOf(condition));
}

}
