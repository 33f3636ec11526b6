<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>CABLB2</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CAbcme</name>
    <message>
        <source>Prolix</source>
        <translation>طولانی‌تر</translation>
    </message>
    <message>
        <source>Brife</source>
        <translation>کوتاه‌تر</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>برابر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Primary Test</source>
        <translation>آزمون اولیه</translation>
    </message>
</context>
<context>
    <name>CAudiologist</name>
    <message>
        <source>Clinic Name: </source>
        <translation>نام کلینیک: </translation>
    </message>
    <message>
        <source>Clinic Name</source>
        <translation>نام کلینیک</translation>
    </message>
    <message>
        <source>Telephone Num: </source>
        <translation>شمارهٔ تلفن: </translation>
    </message>
    <message>
        <source>Telephone Num</source>
        <translation>شمارهٔ تلفن</translation>
    </message>
    <message>
        <source>Audiolgist Name :</source>
        <translation>نام شنوایی‌شناس:</translation>
    </message>
    <message>
        <source>Audiolgist Name</source>
        <translation>نام شنوایی‌شناس</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Clinic</source>
        <translation>کلینیک</translation>
    </message>
</context>
<context>
    <name>CBing</name>
    <message>
        <source>Positive</source>
        <translation>مثبت</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>منفی</translation>
    </message>
    <message>
        <source>False</source>
        <translation>کاذب</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>نتیجه</translation>
    </message>
</context>
<context>
    <name>CCaseHistory</name>
    <message>
        <source>Personal</source>
        <translation>مشخصات فردی</translation>
    </message>
    <message>
        <source>History of the Hearing Reduction</source>
        <translation>سابقهٔ کاهش شنوایی</translation>
    </message>
    <message>
        <source>Variation in hearing</source>
        <translation>تغییر شنوایی</translation>
    </message>
    <message>
        <source>Problem of hearing </source>
        <translation>مشکل شنیدن</translation>
    </message>
    <message>
        <source>Best Ear</source>
        <translation>گوش بهتر</translation>
    </message>
    <message>
        <source>Family History</source>
        <translation>سابقهٔ خانوادگی</translation>
    </message>
    <message>
        <source>Pregnancy and Birth History</source>
        <translation>سابقهٔ بارداری و تولد</translation>
    </message>
    <message>
        <source>History of illnesses</source>
        <translation>سابقهٔ بیماری‌ها</translation>
    </message>
    <message>
        <source>More comments</source>
        <translation>توضیحات بیشتر</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Family :</source>
        <translation>شهرت:</translation>
    </message>
    <message>
        <source>Age :</source>
        <translation>سن:</translation>
    </message>
    <message>
        <source>Sex :</source>
        <translation>جنس</translation>
    </message>
    <message>
        <source>Job :</source>
        <translation>شغل:</translation>
    </message>
    <message>
        <source>Tel :</source>
        <translation>تلفن:</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>Hearing Main Problem </source>
        <translation>مشکل اصلی شنوایی</translation>
    </message>
    <message>
        <source>Pain Start Date </source>
        <translation>تاریخ شروع درد</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>تاریخ:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Audiologist</source>
        <translation>شنوایی‌شناس</translation>
    </message>
    <message>
        <source>Refered by</source>
        <translation>ارجاع‌دهنده</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>مشکل</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>نسبت</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>علت</translation>
    </message>
    <message>
        <source>Illnesses</source>
        <translation>بیماری‌ها</translation>
    </message>
    <message>
        <source>Unusual illnesses during this pregnancy</source>
        <translation>بیماری‌های غیرعادی در این بارداری</translation>
    </message>
    <message>
        <source>Pregnancy Length</source>
        <translation>طول بارداری</translation>
    </message>
    <message>
        <source>Type of delivery</source>
        <translation>نوع زایمان</translation>
    </message>
    <message>
        <source>Health problems during first  weeks of life</source>
        <translation>مشکلات سلامت در هفته‌های نخست زندگی</translation>
    </message>
    <message>
        <source>Birth weight</source>
        <translation>وزن هنگام تولد</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>نام خانوادگی</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>سن</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>جنس</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>شغل</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>تلفن</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Hearing Main Problem</source>
        <translation>مشکل اصلی شنوایی</translation>
    </message>
    <message>
        <source>Pain Start Date</source>
        <translation>تاریخ شروع درد</translation>
    </message>
    <message>
        <source>In Time </source>
        <translation>با زمان</translation>
    </message>
    <message>
        <source>In Position</source>
        <translation>با وضعیت</translation>
    </message>
    <message>
        <source>Sudden</source>
        <translation>ناگهانی</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>تدریجی</translation>
    </message>
    <message>
        <source>Call with phone</source>
        <translation>مکالمهٔ تلفنی</translation>
    </message>
    <message>
        <source>Loud places</source>
        <translation>محیط پرصدا</translation>
    </message>
    <message>
        <source>Localization</source>
        <translation>تعیین جهت صدا</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>گفت‌وگو</translation>
    </message>
    <message>
        <source>Calm place</source>
        <translation>مکان آرام</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>سایر</translation>
    </message>
    <message>
        <source>Left Ear</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Right Ear</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>The Same</source>
        <translation>یکسان</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>نامعلوم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Name (family history)</source>
        <translation>نام (سابقهٔ خانوادگی)</translation>
    </message>
    <message>
        <source>Miscarriage</source>
        <translation>سقط جنین</translation>
    </message>
</context>
<context>
    <name>CClinicLogoDlg</name>
    <message>
        <source>The logo printed at the top left of every form. Kel keeps it in the working folder as &quot;arm.bmp&quot;.</source>
        <translation>نشان کلینیک بالا سمت چپ هر فرم چاپ می‌شود. Kel آن را در پوشهٔ کاری با نام &quot;arm.bmp&quot; نگه می‌دارد.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>نشان</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>فایل نشان</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>انتخاب... (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>حذف (&amp;R)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Clinic Logo</source>
        <translation>نشان کلینیک</translation>
    </message>
    <message>
        <source>Choose the Clinic Logo</source>
        <translation>انتخاب نشان کلینیک</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>تصویرها (%1);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>(no logo)</source>
        <translation>(بدون نشان)</translation>
    </message>
    <message>
        <source>No logo: the forms print without one.</source>
        <translation>بدون نشان: فرم‌ها بدون نشان چاپ می‌شوند.</translation>
    </message>
    <message>
        <source>arm.bmp, %1</source>
        <translation>arm.bmp، %1</translation>
    </message>
    <message>
        <source>%1, %2 (kept as arm.bmp on OK)</source>
        <translation>%1، %2 (با تأیید، با نام arm.bmp نگه داشته می‌شود)</translation>
    </message>
    <message>
        <source>No logo (arm.bmp is removed on OK).</source>
        <translation>بدون نشان (با تأیید، arm.bmp حذف می‌شود).</translation>
    </message>
    <message>
        <source>Kel cannot use &quot;%1&quot; as the logo: %2.</source>
        <translation>Kel نمی‌تواند &quot;%1&quot; را به‌عنوان نشان به کار ببرد: %2.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 × %2 پیکسل</translation>
    </message>
</context>
<context>
    <name>COtoscopy</name>
    <message>
        <source>Normal Tympanic Membrane</source>
        <translation>پردهٔ تمپان طبیعی</translation>
    </message>
    <message>
        <source>Common Pathology of the Right Ear</source>
        <translation>آسیب‌شناسی رایج گوش راست</translation>
    </message>
    <message>
        <source>Common Pathology of the Left Ear</source>
        <translation>آسیب‌شناسی رایج گوش چپ</translation>
    </message>
    <message>
        <source>Description of the right ear&apos;s condition</source>
        <translation>شرح وضعیت گوش راست</translation>
    </message>
    <message>
        <source>Description of the left ear&apos;s condition</source>
        <translation>شرح وضعیت گوش چپ</translation>
    </message>
    <message>
        <source>Right Otoscopic Comments</source>
        <translation>توضیحات اتوسکوپی گوش راست</translation>
    </message>
    <message>
        <source>Left Otoscopic Comments</source>
        <translation>توضیحات اتوسکوپی گوش چپ</translation>
    </message>
    <message>
        <source>Left Otoscopic Comments </source>
        <translation>توضیحات اتوسکوپی گوش چپ</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>Clean right ear</source>
        <translation>پاک کردن گوش راست</translation>
    </message>
    <message>
        <source>Clean left ear</source>
        <translation>پاک کردن گوش چپ</translation>
    </message>
</context>
<context>
    <name>CPTA2</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CPictureSize</name>
    <message>
        <source>Please enter a number.</source>
        <translation>لطفاً یک عدد وارد کنید.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>For Adjusting the pictures in Print </source>
        <translation>برای تنظیم تصویرها در چاپ</translation>
    </message>
    <message>
        <source>Size of the otoscopy picture may vary in different printers, So You can tune</source>
        <translation>اندازهٔ تصویر اتوسکوپی در چاپگرهای مختلف فرق می‌کند؛ می‌توانید آن را</translation>
    </message>
    <message>
        <source>The picture size with the number is shown below.</source>
        <translation>با عددی که در زیر آمده است تنظیم کنید.</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>اندازهٔ تصویر</translation>
    </message>
    <message>
        <source>Usually it may be between 1 to 4 </source>
        <translation>معمولاً بین ۱ تا ۴ است</translation>
    </message>
    <message>
        <source>Picture Size Selection</source>
        <translation>انتخاب اندازهٔ تصویر</translation>
    </message>
</context>
<context>
    <name>CPrimaryTest</name>
    <message>
        <source>Rinne</source>
        <translation>رینه</translation>
    </message>
    <message>
        <source>Bing</source>
        <translation>بینگ</translation>
    </message>
    <message>
        <source>Schawbach</source>
        <translation>شواباخ</translation>
    </message>
    <message>
        <source>Schwabach</source>
        <translation>شواباخ</translation>
    </message>
    <message>
        <source>Absolute Bone Conduction  (ABC)</source>
        <translation>هدایت استخوانی مطلق (ABC)</translation>
    </message>
    <message>
        <source>ABC</source>
        <translation>ABC</translation>
    </message>
    <message>
        <source>Webber</source>
        <translation>وبر</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>وبر</translation>
    </message>
    <message>
        <source>%1 right %2 Hz</source>
        <translation>%1 راست %2 هرتز</translation>
    </message>
    <message>
        <source>%1 left %2 Hz</source>
        <translation>%1 چپ %2 هرتز</translation>
    </message>
    <message>
        <source>%1 %2 Hz</source>
        <translation>%1 %2 هرتز</translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation>نتیجهٔ %1</translation>
    </message>
    <message>
        <source>RIGHT EAR</source>
        <translation>گوش راست</translation>
    </message>
    <message>
        <source>LEFT EAR</source>
        <translation>گوش چپ</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>نتیجه:</translation>
    </message>
    <message>
        <source>Additional comments for Right ear</source>
        <translation>توضیحات بیشتر برای گوش راست</translation>
    </message>
    <message>
        <source>Additional comments for Left ear</source>
        <translation>توضیحات بیشتر برای گوش چپ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>نتیجه</translation>
    </message>
</context>
<context>
    <name>CReport</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
</context>
<context>
    <name>CSISI3</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CSpeech3</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CToneDecay1</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CWebber</name>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Mid Line</source>
        <translation>خط وسط</translation>
    </message>
    <message>
        <source>False</source>
        <translation>کاذب</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Webber</source>
        <translation>وبر</translation>
    </message>
</context>
<context>
    <name>ClinicLogo</name>
    <message>
        <source>at %1 x %2 pixels it is larger than a logo can be (%3 pixels a side)</source>
        <translation>با %1 × %2 پیکسل از بیشترین اندازهٔ نشان بزرگ‌تر است (%3 پیکسل در هر ضلع)</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is larger than a logo can be (%3 bytes as a bitmap)</source>
        <translation>با %1 × %2 پیکسل از بیشترین اندازهٔ نشان بزرگ‌تر است (%3 بایت به‌صورت bitmap)</translation>
    </message>
    <message>
        <source>it is not a picture Kel can read</source>
        <translation>تصویری نیست که Kel بتواند بخواند</translation>
    </message>
    <message>
        <source>the picture could not be converted</source>
        <translation>تصویر را نمی‌توان تبدیل کرد</translation>
    </message>
</context>
<context>
    <name>FormPrinter</name>
    <message>
        <source>The PDF file &quot;%1&quot; cannot be written (%2).</source>
        <translation>فایل PDF &quot;%1&quot; را نمی‌توان نوشت (%2).</translation>
    </message>
    <message>
        <source>the page cannot be begun</source>
        <translation>صفحه را نمی‌توان آغاز کرد</translation>
    </message>
    <message>
        <source>the page cannot be finished</source>
        <translation>صفحه را نمی‌توان به پایان رساند</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>چاپگر &quot;%1&quot; را نمی‌توان به کار برد.</translation>
    </message>
    <message>
        <source>The page could not be finished on &quot;%1&quot;.</source>
        <translation>صفحه روی &quot;%1&quot; به پایان نرسید.</translation>
    </message>
    <message>
        <source>No form is chosen under Option &gt; Print: the form &quot;%1&quot; is printed.</source>
        <translation>در تنظیمات &gt; چاپ فرمی انتخاب نشده است: فرم &quot;%1&quot; چاپ می‌شود.</translation>
    </message>
    <message>
        <source>The form is printed at %1% of its size to fit the printable area.</source>
        <translation>فرم با %1٪ اندازهٔ خود چاپ می‌شود تا در ناحیهٔ چاپ‌شدنی جا شود.</translation>
    </message>
    <message>
        <source>The picture size in &quot;%1&quot; is not a number: the pictures are printed at the default size, %2.</source>
        <translation>اندازهٔ تصویر در &quot;%1&quot; عدد نیست: تصویرها با اندازهٔ پیش‌فرض، %2، چاپ می‌شوند.</translation>
    </message>
</context>
<context>
    <name>PrintForms</name>
    <message>
        <source>Hearing Evaluation, Large</source>
        <translation>ارزیابی شنوایی، بزرگ</translation>
    </message>
    <message>
        <source>Hearing Evaluation, Small</source>
        <translation>ارزیابی شنوایی، کوچک</translation>
    </message>
    <message>
        <source>Site of Lesion, Large</source>
        <translation>تعیین محل ضایعه، بزرگ</translation>
    </message>
    <message>
        <source>Site of Lesion, Small</source>
        <translation>تعیین محل ضایعه، کوچک</translation>
    </message>
    <message>
        <source>Report, Large</source>
        <translation>گزارش، بزرگ</translation>
    </message>
    <message>
        <source>Report, Small</source>
        <translation>گزارش، کوچک</translation>
    </message>
</context>
</TS>
